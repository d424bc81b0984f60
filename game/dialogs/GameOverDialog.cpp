#include "game/dialogs/GameOverDialog.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneLoadAsync.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/data/Const.h"

using SE = Quenhollow::AudioInfo::SEList;

engine::Task<DialogResult> GameOverDialog::ShowAsync() {
    engine::Ref<engine::GameObject> instance;
    try {
        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        GameOverDialog* dialog = CreateInstance<GameOverDialog>(loaded, TemplatePath);
        instance = dialog->gameObject();
        Required(dialog->_cancelButton, "GameOverDialog._cancelButton");
        Required(dialog->_okButton, "GameOverDialog._okButton");
        dialog->SetEnabled(true);
        PlaySE(SE::ItemOpen);

        const DialogResult result = co_await dialog->ClickResult();

        if (result == DialogResult::OK) {
            // A fresh stage: its new game manager starts a new play with the full time.
            engine::SceneManager::LoadScene(Quenhollow::Const::sceneNameDict.at(SceneName::Main));
        } else {
            co_await engine::LoadSceneAsync(Quenhollow::Const::sceneNameDict.at(SceneName::Title));
        }
        DestroyInstance(instance);
        co_return result;
    } catch (...) {
        DestroyInstance(instance);
        throw;
    }
}

void GameOverDialog::Start() {
    CompleteOnClick(_cancelButton, DialogResult::Cancel);
    CompleteOnClick(_okButton, DialogResult::OK);
}
