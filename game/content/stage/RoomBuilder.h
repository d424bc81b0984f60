#pragma once
#include "engine/core/GameObject.h"
#include "game/content/stage/Room.h"

namespace Quenhollow::content::stage {

// Builds a checked room into the scene: an object "Room_No01" at the marker's place and facing,
// holding the room's objects with their looks and components. Hidden objects start inactive.
engine::GameObject* BuildRoom(const Room& room);

}  // namespace Quenhollow::content::stage
