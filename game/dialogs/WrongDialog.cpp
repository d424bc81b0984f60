/*
 * Starts the wrong-code notice in English or Japanese, without waiting.
 */
#include "game/dialogs/WrongDialog.h"

void WrongDialog::ShowAsync() { ShowFor<WrongDialog>("Wrong", "エラー").Forget(); }
