/*
 * Loads the eight room files in spot order and hands them over only when all have passed. Each
 * room is read, compared with the rooms before it for distance and object names, and then stored.
 * The first mistake throws, so no partly filled stage is returned.
 */
#include "game/content/stage/StageRooms.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "engine/core/OutsideText.h"
#include "engine/resources/Resources.h"
#include "game/content/stage/RoomError.h"

namespace Quenhollow::content::stage {

namespace {

// Rooms are built around their markers; nearer than this, two rooms' walls would stand in each other.
constexpr float kMarkerSpacing = 9.0f;

// Looks only at the first before entries, since later ones are not filled yet. As each new room is
// checked against all earlier ones, every pair is covered once.
void CheckMarkerSpacing(const Room& room, const StageRooms& rooms, int before) {
    for (int i = 0; i < before; ++i) {
        const Room& other = rooms[static_cast<size_t>(i)];
        const float apart = engine::vec::Distance(room.MarkerPosition(), other.MarkerPosition());
        if (apart < kMarkerSpacing) {
            char text[160];
            std::snprintf(text, sizeof text, "%.2f m from the marker of %s; markers stand at least %.0f m apart",
                          static_cast<double>(apart), other.source.c_str(), static_cast<double>(kMarkerSpacing));
            throw RoomError(room.source + ": key \"marker\": " + text);
        }
    }
}

}  // namespace

StageRooms LoadStageRooms(const RoomChecks& checks) {
    StageRooms rooms;
    std::unordered_map<std::string, Spot> names;  // every object so far, with its room
    for (int i = 0; i < 8; ++i) {
        const auto spot = static_cast<Spot>(i);
        const auto text = engine::Resources::Load<engine::TextAsset>(RoomPath(spot));
        if (!text) throw RoomError(RoomFileName(spot) + ": no such room file");
        Room room = ReadRoom(text->text, RoomFileName(spot), spot, checks);
        CheckMarkerSpacing(room, rooms, i);
        for (const RoomObject& object : room.objects) {
            // On a duplicate, emplace keeps the old entry, so at->second is still the room that
            // used the name first.
            const auto [at, added] = names.emplace(object.record.name, spot);
            if (!added)
                throw RoomError(room.source + ": object " + engine::OutsideText::Quote(object.record.name) + ": key \"name\": already the name of an object in " +
                                RoomFileName(at->second));
        }
        rooms[static_cast<size_t>(i)] = std::move(room);
    }
    return rooms;
}

}  // namespace Quenhollow::content::stage
