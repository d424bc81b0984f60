#pragma once
#include "engine/tasks/CancellationToken.h"

namespace engine {

class Object;

// A token that is cancelled when `owner` (a component or a game object) is destroyed, inside its
// destruction. Already cancelled when the owner is already gone. Throws std::invalid_argument for null.
CancellationToken GetCancellationTokenOnDestroy(Object* owner);

}  // namespace engine
