/*
 * Passes a throttled press through the touch gate, then starts the pickup dialog and deactivates
 * the object without waiting for the dialog.
 */
#include "game/play/PickupItemTouchController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/dialogs/PickupItemDialog.h"
#include "game/play/TouchInput.h"

namespace Quenhollow {

void PickupItemTouchController::Awake() {
    SubscribeTouches(this, [this] { OnTouch(); });
}

void PickupItemTouchController::OnTouch() {
    // A refused press leaves the item in place for a later touch.
    if (!TouchAllowed(*this)) return;
    engine::Debug::Log("タッチした");
    PickupItemDialog::ShowAsync(static_cast<int32_t>(pickupItem)).Forget();
    gameObject()->SetActive(false);  // gone whatever the dialog's outcome
}

}  // namespace Quenhollow
