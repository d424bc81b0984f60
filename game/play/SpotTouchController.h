#pragma once
#include "engine/core/Component.h"
#include "game/data/Spot.h"

namespace Quenhollow {

// What the touchable objects bound to one spot share: they glow exactly while the player stands
// at their spot, and a press that the game manager's touch gate allows (logged "タッチした")
// opens the object's dialog. A kind only says which dialog, in OnAllowedTouch.
class SpotTouchController : public engine::Component {
public:
    // Set by the scene
    Spot thisItemSpot = Spot::No01;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

    // Opens the object's dialog; runs for each press the gate allows.
    virtual void OnAllowedTouch() = 0;

private:
    void OutlineDisp(bool on);
    void OnTouch();
};

}  // namespace Quenhollow
