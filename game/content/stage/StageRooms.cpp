#include "game/content/stage/StageRooms.h"

#include <string>
#include <unordered_map>

#include "engine/resources/Resources.h"
#include "game/content/stage/RoomError.h"

namespace Quenhollow::content::stage {

StageRooms LoadStageRooms(const RoomChecks& checks) {
    StageRooms rooms;
    std::unordered_map<std::string, Spot> names;  // every object so far, with its room
    for (int i = 0; i < 8; ++i) {
        const auto spot = static_cast<Spot>(i);
        const auto text = engine::Resources::Load<engine::TextAsset>(RoomPath(spot));
        if (!text) throw RoomError(RoomFileName(spot) + ": no such room file");
        Room room = ReadRoom(text->text, RoomFileName(spot), spot, checks);
        for (const RoomObject& object : room.objects) {
            const auto [at, added] = names.emplace(object.record.name, spot);
            if (!added)
                throw RoomError(room.source + ": object \"" + object.record.name + "\": key \"name\": already the name of an object in " +
                                RoomFileName(at->second));
        }
        rooms[static_cast<size_t>(i)] = std::move(room);
    }
    return rooms;
}

}  // namespace Quenhollow::content::stage
