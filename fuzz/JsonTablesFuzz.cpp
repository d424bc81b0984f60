// Feeds any text to the JSON reader through every field table the game reads at start-up. The
// reader may refuse a text only with JsonError; anything else (a crash, another exception, a
// sanitizer report) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/JsonError.h"
#include "engine/json/JsonReader.h"
#include "game/data/GameInfo.h"
#include "game/data/InfoItemMaster.h"
#include "game/data/LetterMaster.h"
#include "game/data/LockedItemMaster.h"
#include "game/data/PickupItemMaster.h"
#include "game/data/QuestionItemMaster.h"
#include "game/data/ScenarioEventMaster.h"
#include "game/data/TestMaster.h"

namespace {

template <class R>
void ReadRecords(std::string_view text) {
    try {
        (void)engine::json::ReadArray<R>(text, "fuzz");
    } catch (const engine::json::JsonError&) {
    }
}

void ReadGameInfo(std::string_view text) {
    try {
        engine::json::ReadObject<GameInfo>(text, "fuzz").Check("fuzz");
    } catch (const engine::json::JsonError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadRecords<Quenhollow::QuestionItemMaster>(text);
    ReadRecords<Quenhollow::LetterMaster>(text);
    ReadRecords<Quenhollow::PickupItemMaster>(text);
    ReadRecords<Quenhollow::LockedItemMaster>(text);
    ReadRecords<Quenhollow::ScenarioEventMaster>(text);
    ReadRecords<Quenhollow::InfoItemMaster>(text);
    ReadRecords<Quenhollow::TestMaster>(text);
    ReadGameInfo(text);
    return 0;
}
