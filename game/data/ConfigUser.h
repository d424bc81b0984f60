#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// The user's settings; the field order is the key order of the settings file.
class ConfigUser {
public:
    int32_t Language = 0;   // a ::Language value, kept as stored
    int32_t BGMVolume = 0;  // music volume step, 10 = full level
    int32_t SeVolume = 0;   // sound-effect volume step, 10 = full level
    bool PrivacyAccept = false;
    std::optional<std::string> PrivacyAcceptDate;  // "" when consent was not given; absent in the default text

    static const engine::json::FieldTable<ConfigUser>& Fields();
};

}  // namespace Quenhollow
