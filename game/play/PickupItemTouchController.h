#pragma once
#include "engine/core/Component.h"
#include "game/data/MasterIds.h"

namespace Quenhollow {

// An item lying in the scene. A touch opens its pickup dialog and takes the object out of the
// scene at once; the item reaches the inventory when that dialog closes.
class PickupItemTouchController : public engine::Component {
public:
    // Set by the scene
    PickupItem pickupItem = PickupItem::Item01;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnTouch();
};

}  // namespace Quenhollow
