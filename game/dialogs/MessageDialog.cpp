#include "game/dialogs/MessageDialog.h"

#include <utility>

#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> MessageDialog::ShowAsync(std::string message) {
    DialogFlagGuard flag(PlayFlag::LetterOpen);
    PlaySE(SE::OpenLetter);

    DialogInstance<MessageDialog> dialog = co_await OpenDialog<MessageDialog>(TemplatePath, &flag);
    dialog->_message->text = std::move(message);

    co_await dialog->ClickResult();  // OK, or Cancel when destroyed first: the same follow-up

    flag.Release();
    PlaySE(SE::CloseLetter);
}

void MessageDialog::CheckReferences() const {
    Required(_okButton, "MessageDialog._okButton");
    Required(_message, "MessageDialog._message");
}

void MessageDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
