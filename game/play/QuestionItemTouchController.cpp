/*
 * Starts the code dialog for this lock's id, without waiting for it to close.
 */
#include "game/play/QuestionItemTouchController.h"

#include "game/dialogs/QuestionItemDialog.h"

namespace Quenhollow {

void QuestionItemTouchController::OnAllowedTouch() {
    QuestionItemDialog::ShowAsync(static_cast<int32_t>(questionItem)).Forget();
}

}  // namespace Quenhollow
