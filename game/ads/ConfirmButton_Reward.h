#pragma once
#include "engine/core/Component.h"

namespace Quenhollow {

// A control anywhere in a scene or template that offers the hint: the same offer as the hint
// buttons of the information and number-code dialogs.
class ConfirmButton_Reward : public engine::Component {
public:
    // Starts the offer and returns at once.
    void ShowRewardConfirm();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
