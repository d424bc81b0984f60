// Feeds any text to the settings reader, as a settings file the player's disk might hold. It may
// refuse a text only with JsonError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/JsonError.h"
#include "game/data/UserDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)Quenhollow::UserDataManager::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size),
                                                         "fuzz");
    } catch (const engine::json::JsonError&) {
    }
    return 0;
}
