#include "game/dialogs/MessageDialog.h"

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/play/GameManager.h"

using SE = Quenhollow::AudioInfo::SEList;

engine::Task<> MessageDialog::ShowAsync(std::string message) {
    const engine::Ref<Quenhollow::GameManager> game = &Game();
    game->oneGame.NowLetterOpenFlg = true;
    bool flagHeld = true;
    engine::Ref<engine::GameObject> instance;
    try {
        PlaySE(SE::OpenLetter);

        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        MessageDialog* dialog = CreateInstance<MessageDialog>(loaded, TemplatePath);
        instance = dialog->gameObject();
        Required(dialog->_okButton, "MessageDialog._okButton");
        Required(dialog->_message, "MessageDialog._message")->text = std::move(message);
        dialog->SetEnabled(true);

        co_await dialog->ClickResult();  // OK, or Cancel when destroyed first: the same follow-up

        Game().oneGame.NowLetterOpenFlg = false;
        flagHeld = false;
        PlaySE(SE::CloseLetter);
        DestroyInstance(instance);
    } catch (...) {
        // A failed opening must not leave every touch refused behind a dialog nobody answers.
        if (flagHeld && game) game->oneGame.NowLetterOpenFlg = false;
        DestroyInstance(instance);
        throw;
    }
}

void MessageDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
