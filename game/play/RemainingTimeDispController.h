#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Quenhollow {

// The head-up label with the remaining seconds of the play, as a plain whole number.
class RemainingTimeDispController : public engine::Component {
public:
    // Set by the scene
    engine::Text* _remainingTime = nullptr;

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
