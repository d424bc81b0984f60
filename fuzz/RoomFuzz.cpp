// Feeds any text to the room reader, as a room file a designer might save. It may refuse a text only
// with RoomError; anything else (a crash, another exception, a sanitizer report) is a fault. What it
// keeps must be a room the builder can take.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/content/stage/Looks.h"
#include "game/content/stage/Room.h"
#include "game/content/stage/RoomError.h"

namespace {

using namespace Quenhollow::content::stage;

void CheckBuildable(const Room& room) {
    for (size_t i = 0; i < room.objects.size(); ++i) {
        const RoomObject& object = room.objects[i];
        if (object.parent >= static_cast<int>(i)) __builtin_trap();  // a parent comes before its children
        if (!object.record.look.empty() && FindLook(object.record.look) == nullptr) __builtin_trap();
        if (object.record.count && (*object.record.count < 1 || *object.record.count > kMaxCount)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckBuildable(ReadRoom(text, "fuzz", Spot::No01, RoomChecks{}));
    } catch (const RoomError&) {
    }
    return 0;
}
