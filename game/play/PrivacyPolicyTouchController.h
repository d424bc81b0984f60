#pragma once
#include "engine/core/Component.h"

namespace Quenhollow {

// Opens the game's privacy policy page in the browser when its element is pressed.
class PrivacyPolicyTouchController : public engine::Component {
public:
    // Presses within this window after one that passed are dropped.
    static constexpr int kPressThrottleMs = 100;

    void LinkToPrivacyPolicy();

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
