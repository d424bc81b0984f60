/*
 * Opens the information dialog on an allowed touch, without waiting for it to close.
 */
#include "game/play/InfoItemTouchController.h"

#include "game/dialogs/InfoItemDialog.h"

namespace Quenhollow {

void InfoItemTouchController::OnAllowedTouch() { InfoItemDialog::ShowAsync(static_cast<int32_t>(infoItem)).Forget(); }

}  // namespace Quenhollow
