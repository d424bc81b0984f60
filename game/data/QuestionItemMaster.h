#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// A number lock, opened by typing its code. Per-language texts hold one entry per Language value.
class QuestionItemMaster {
public:
    int32_t Id = 0;
    std::optional<std::vector<std::string>> Description;
    std::optional<std::vector<std::string>> Hint;
    int32_t MaxNum = 0;  // the most characters the code entry takes
    std::optional<std::string> AnswerNumStr;
    std::optional<std::string> ImagePath;
    std::optional<std::vector<std::string>> UnlockedMessage;
    int32_t ScenarioEventId = 0;

    static const engine::json::FieldTable<QuestionItemMaster>& Fields();
};

}  // namespace Quenhollow
