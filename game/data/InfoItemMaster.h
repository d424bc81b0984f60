#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// An object that only shows information (and offers a hint).
class InfoItemMaster {
public:
    int32_t Id = 0;
    std::optional<std::vector<std::string>> Description;
    std::optional<std::vector<std::string>> Hint;
    std::optional<std::string> ImagePath;

    static const engine::json::FieldTable<InfoItemMaster>& Fields();
};

}  // namespace Quenhollow
