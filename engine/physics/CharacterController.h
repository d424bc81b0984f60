#pragma once
#include "engine/core/Component.h"

namespace engine {

// The player's body. The game never walks it; the warp only switches it off and on again, so
// that placing the rig is not undone by the body's own movement.
class CharacterController final : public Component {
public:
    float height = 1.8f;
    float radius = 0.3f;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
