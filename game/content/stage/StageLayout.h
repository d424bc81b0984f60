#pragma once
// Where the eight spots of the stage stand and how their rooms look. Each spot is a small room
// around its marker; the player stands at the marker and faces the room's +Z. Markers are far
// enough apart that nothing in one room is within touch distance of another room's marker.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/data/Spot.h"

namespace Quenhollow::content::stage {

inline constexpr float kRoomHalfWidth = 3.5f;  // walls at ±3.5 m from the marker
inline constexpr float kRoomHeight = 3.2f;
inline constexpr float kEyeHeight = 1.6f;       // the camera above the rig's feet
inline constexpr float kSpotSpacing = 14.0f;    // between neighbouring markers

struct SpotLayout {
    Spot spot;
    engine::Vector3 position;  // the marker, on the floor
    float yawDeg;              // the way the player faces on arrival
    engine::Color light;       // the room's main light
    engine::Color wall;
    engine::Color floor;
};

// The eight spots, in Spot order.
const std::array<SpotLayout, 8>& SpotLayouts();

// The room of a spot: an object at the marker's place and facing, holding floor, walls, ceiling
// and lights. The spot's objects go under it.
engine::GameObject* BuildRoom(const SpotLayout& layout);

}  // namespace Quenhollow::content::stage
