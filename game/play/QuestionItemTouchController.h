#pragma once
#include "engine/core/Component.h"
#include "game/data/MasterIds.h"
#include "game/data/Spot.h"

namespace Quenhollow {

// A number lock. It glows while the player stands at its spot; a touch opens its code dialog.
class QuestionItemTouchController : public engine::Component {
public:
    // Set by the scene
    QuestionItem questionItem = QuestionItem::Item01;
    Spot thisItemSpot = Spot::No01;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    void OutlineDisp(bool on);
    void OnTouch();
};

}  // namespace Quenhollow
