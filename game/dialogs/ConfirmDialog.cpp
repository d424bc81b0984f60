/*
 * Shows a question and suspends the caller's coroutine until a button or the dialog's destruction
 * settles the answer. Start links each button to one result, which ShowAsync turns into a closing
 * sound and returns.
 */
#include "game/dialogs/ConfirmDialog.h"

#include <utility>

#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<DialogResult> ConfirmDialog::ShowAsync(std::string message) {
    DialogInstance<ConfirmDialog> dialog = co_await OpenDialog<ConfirmDialog>(TemplatePath);
    dialog->_message->text = std::move(message);
    PlaySE(SE::ItemOpen);

    const DialogResult result = co_await dialog->ClickResult();

    // Whatever is not OK gets the close sound, including the Cancel of a destroyed dialog.
    PlaySE(result == DialogResult::OK ? SE::ItemOpen : SE::ItemClose);
    co_return result;
}

void ConfirmDialog::CheckReferences() const {
    Required(_message, "ConfirmDialog._message");
    Required(_cancelButton, "ConfirmDialog._cancelButton");
    Required(_okButton, "ConfirmDialog._okButton");
}

void ConfirmDialog::Start() {
    CompleteOnClick(_cancelButton, DialogResult::Cancel);
    CompleteOnClick(_okButton, DialogResult::OK);
}
