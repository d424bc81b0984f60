#pragma once
#include "engine/core/Component.h"
#include "game/data/Spot.h"

namespace engine {
class Button;
}

namespace Quenhollow {

// One spot button of the map, a direct child of the spot list: warps the player to its spot and
// closes the map. Takes every click and checks no flag (it works after a game over too).
class MovePositionController : public engine::Component {
public:
    // Set by the scene
    Spot _spot = Spot::No01;

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnClick();

    engine::Button* _button = nullptr;
};

}  // namespace Quenhollow
