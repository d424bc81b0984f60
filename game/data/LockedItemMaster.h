#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// A locked object, opened with picked-up items.
class LockedItemMaster {
public:
    int32_t Id = 0;
    std::optional<std::vector<std::string>> Description;
    // Pickup item ids that must all be held; consumed in this order when it opens.
    std::optional<std::vector<int32_t>> NeedPickedItemIds;
    std::optional<std::string> ImagePath;
    std::optional<std::vector<std::string>> AnswerMessage;    // this very opening unlocked it
    std::optional<std::vector<std::string>> UnlockedMessage;  // it had been unlocked before
    int32_t ScenarioEventId = 0;

    static const engine::json::FieldTable<LockedItemMaster>& Fields();
};

}  // namespace Quenhollow
