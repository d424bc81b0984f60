#pragma once
#include <stdexcept>

namespace Quenhollow::content::stage {

// A mistake in a room file. The message names the file, the object and the key, e.g.
//   Stage/No01: object "Info_FloorPlan": unknown key "postion" (known: name, look, position, ...)
struct RoomError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Quenhollow::content::stage
