#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// A letter: its text in each language.
class LetterMaster {
public:
    int32_t Id = 0;
    std::optional<std::vector<std::string>> Description;

    static const engine::json::FieldTable<LetterMaster>& Fields();
};

}  // namespace Quenhollow
