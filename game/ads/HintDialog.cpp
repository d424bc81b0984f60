#include "game/ads/HintDialog.h"

#include <utility>

#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> HintDialog::ShowAsync(std::string message) {
    DialogFlagGuard flag(PlayFlag::LetterOpen);
    PlaySE(SE::OpenLetter);

    DialogInstance<HintDialog> dialog = co_await OpenDialog<HintDialog>(TemplatePath, &flag);
    dialog->_message->text = std::move(message);

    co_await dialog->ClickResult();  // OK, or Cancel when destroyed first: the same follow-up

    flag.Release();
    PlaySE(SE::CloseLetter);
}

void HintDialog::CheckReferences() const {
    Required(_okButton, "HintDialog._okButton");
    Required(_message, "HintDialog._message");
}

void HintDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
