#include "game/dialogs/LanguageDialog.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/data/SettingsNotSavedError.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<DialogResult> LanguageDialog::ShowAsync(std::string message) {
    DialogInstance<LanguageDialog> dialog = co_await OpenDialog<LanguageDialog>(TemplatePath);
    dialog->_message->text = std::move(message);
    PlaySE(SE::ItemOpen);
    const std::shared_ptr<bool> chosen = dialog->chosen_;  // the dialog may be gone when it answers

    const DialogResult result = co_await dialog->ClickResult();

    // Left without a choice (the title was left, say): the stored language stays as it was.
    if (!*chosen) co_return result;
    PlaySE(SE::Question_Answer);
    ConfigUser& config = UserDataManager::configUser();
    config.Language = result == DialogResult::OK ? 0 : 1;
    if (!UserDataManager::WriteFile("")) throw SettingsNotSavedError();
    engine::Debug::Log("現在の言語設定は" + std::to_string(config.Language));
    co_return result;
}

void LanguageDialog::CheckReferences() const {
    Required(_message, "LanguageDialog._message");
    Required(_cancelButton, "LanguageDialog._cancelButton");
    Required(_okButton, "LanguageDialog._okButton");
}

void LanguageDialog::Start() {
    for (const auto& [button, result] : {std::pair{_cancelButton, DialogResult::Cancel}, std::pair{_okButton, DialogResult::OK}}) {
        // Marked before completing: completing runs the follow-up at once, inside this call.
        OnThrottledClick(button, [source = taskCompletion, chosen = chosen_, result]() mutable {
            *chosen = true;
            source.TrySetResult(result);
        });
    }
}
