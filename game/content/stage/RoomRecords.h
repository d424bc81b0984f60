#pragma once
// A room file as the field-table reader fills it (assets/Resources/Stage/No01.json ...). Every key
// of an object has a default, so a plain object needs only its name, look and position; keys that
// fill no field, and two keys that differ only in letter case, are refused. What a file must give
// (marker, objects, a touchable's look and position) the room reader checks, see Room.h.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Quenhollow::content::stage {

using Vec3 = std::array<float, 3>;  // [x, y, z]
using Rgb = std::array<float, 3>;   // [red, green, blue], 0 to 1

inline engine::Vector3 ToVector(const Vec3& v) { return engine::Vector3(v[0], v[1], v[2]); }
inline engine::Color ToColor(const Rgb& c) { return engine::Color(c[0], c[1], c[2]); }

// Where the player stands in the room, and the way they face on arrival.
struct RoomMarkerRecord {
    Vec3 position{0.0f, 0.0f, 0.0f};
    float yaw = 0.0f;  // degrees about the vertical axis

    static const engine::json::FieldTable<RoomMarkerRecord>& Fields();
};

// One object of a room. Position, rotation and scale are local to the parent (the room itself
// unless "parent" names an object listed before it); rotation is in degrees, yaw last.
struct RoomObjectRecord {
    std::string name;
    std::string look;  // a look's name; none for an empty object (a light, a group)
    Vec3 position{0.0f, 0.0f, 0.0f};
    Vec3 rotation{0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f, 1.0f, 1.0f};
    std::optional<Vec3> size;
    std::optional<Rgb> color;
    std::optional<Rgb> accent;
    std::optional<Rgb> glow;
    std::optional<int32_t> count;
    std::string parent;
    bool hidden = false;
    std::vector<engine::json::Value> components;  // read by their "type", see RoomComponents.h

    static const engine::json::FieldTable<RoomObjectRecord>& Fields();
};

// The whole file. Objects stay raw here so that each is read on its own and a mistake can name it.
struct RoomFileRecord {
    RoomMarkerRecord marker;
    std::vector<engine::json::Value> objects;

    static const engine::json::FieldTable<RoomFileRecord>& Fields();
};

}  // namespace Quenhollow::content::stage
