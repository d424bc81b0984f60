#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// An item that goes into the inventory.
class PickupItemMaster {
public:
    int32_t Id = 0;
    std::optional<std::vector<std::string>> Description;
    std::optional<std::string> ImagePath;

    static const engine::json::FieldTable<PickupItemMaster>& Fields();
};

}  // namespace Quenhollow
