#pragma once
#include <array>

#include "game/content/stage/Room.h"

namespace Quenhollow::content::stage {

// The eight rooms of the stage, in spot order.
using StageRooms = std::array<Room, 8>;

// Reads and checks every room file ("Stage/No01" .. "Stage/No08") before anything is built, so a
// mistake in any of them stops the whole stage: throws RoomError naming the file, object and key.
// Object names are unique over the whole stage, since scripts and tests find objects by name.
StageRooms LoadStageRooms(const RoomChecks& checks);

}  // namespace Quenhollow::content::stage
