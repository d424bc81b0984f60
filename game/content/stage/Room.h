#pragma once
// One room of the stage, read from its file and checked, ready to be built.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/content/stage/RoomComponents.h"
#include "game/content/stage/RoomRecords.h"
#include "game/data/Spot.h"

namespace Quenhollow::content::stage {

// The most parts a look's `count` asks for (lines on a board, blades of a fan, ...), and the least is 1.
inline constexpr int32_t kMaxCount = 64;

struct RoomObject {
    RoomObjectRecord record;
    std::vector<RoomComponent> components;
    int parent = -1;  // index into the room's objects; -1 for the room itself
    engine::Vector3 worldPosition{0.0f};

    const TouchableComponent* Touchable() const;
};

struct Room {
    Spot spot = Spot::No01;
    std::string source;  // "Stage/No01"
    RoomMarkerRecord marker;
    std::vector<RoomObject> objects;  // parents before their children

    engine::Vector3 MarkerPosition() const;
};

// What a room is checked against besides its own file.
struct RoomChecks {
    // A touchable must stand nearer than this to its spot's marker (the designer's touch distance).
    float touchDistance = 5.0f;
    // The record ids the master tables hold, by kind; none: not checked.
    std::optional<std::map<TouchKind, std::set<int32_t>>> records;

    // The game's own: the shipped touch distance and, once start-up has loaded them, the tables.
    static RoomChecks FromGame(float touchDistance);
};

// Reads one room file. A mistake throws RoomError naming source, object and key: text that is not
// JSON, a missing marker or objects, an unknown key or look, two keys that differ only in letter
// case, a value of the wrong type, a name used twice, a parent or opened look that is not in the
// room, a scale with a 0, a count out of 1 to kMaxCount, a touchable without its look or position, a
// collider size not above 0, a record the tables do not hold, a touchable out of reach.
Room ReadRoom(std::string_view text, const std::string& source, Spot spot, const RoomChecks& checks);

// A spot as its member is named: "No01" for Spot::No01.
std::string SpotName(Spot spot);
// The resource path of a spot's room file: "Stage/No01" for Spot::No01.
std::string RoomPath(Spot spot);
// The file as a designer finds it under assets/Resources: "Stage/No01.json".
std::string RoomFileName(Spot spot);

}  // namespace Quenhollow::content::stage
