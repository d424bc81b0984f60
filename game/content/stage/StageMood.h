#pragma once
// What gives some rooms their mood, and takes no part in the puzzle: the Power House's failing
// lamp, the Tube Reactor's slow green glow and the Big Fan's turning rotor.
#include "engine/core/Transform.h"
#include "game/data/Spot.h"

namespace Quenhollow::content::stage {

// Adds the spot's mood to its room, after BuildRoom (whose main light it animates).
void BuildSpotMood(Spot spot, engine::Transform* room);

}  // namespace Quenhollow::content::stage
