/*
 * Passes the English and Japanese texts to ShowFor without awaiting the notice.
 */
#include "game/dialogs/CorrectDialog.h"

void CorrectDialog::ShowAsync() { ShowFor<CorrectDialog>("Right", "正解").Forget(); }
