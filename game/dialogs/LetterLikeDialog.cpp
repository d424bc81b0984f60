/*
 * Checks the shared text and button, and lets OK complete the result ShowFor awaits.
 */
#include "game/dialogs/LetterLikeDialog.h"

void LetterLikeDialog::CheckReferences() const {
    Required(_message, "LetterLikeDialog._message");
    Required(_okButton, "LetterLikeDialog._okButton");
}

void LetterLikeDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
