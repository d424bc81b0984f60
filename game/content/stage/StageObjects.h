#pragma once
// The touchable objects of the puzzle, room by room, with the names the walkthrough gives
// (docs/walkthrough.md). Every touchable object has a box collider on its own object and a look
// made of coloured meshes below it; letters are paper sprites.
#include "engine/core/Transform.h"
#include "game/data/Spot.h"

namespace Quenhollow::content::stage {

// Builds the objects of spot (and the room's furniture) under the room's transform.
void BuildSpotObjects(Spot spot, engine::Transform* room);

}  // namespace Quenhollow::content::stage
