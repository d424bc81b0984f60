#include "game/dialogs/GameOverDialog.h"

#include "engine/tasks/SceneLoadAsync.h"
#include "engine/core/SceneManager.h"
#include "game/data/Const.h"
#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<DialogResult> GameOverDialog::ShowAsync() {
    DialogInstance<GameOverDialog> dialog;
    try {
        dialog = co_await OpenDialog<GameOverDialog>(TemplatePath);
        PlaySE(SE::ItemOpen);
    } catch (...) {
        // The play is over and touches stay refused: without this dialog the player would have
        // nothing left to press. The failure still goes to the log, once, with the task.
        engine::SceneManager::LoadScene(Const::sceneNameDict.at(SceneName::Title));
        throw;
    }

    const DialogResult result = co_await dialog->ClickResult();

    if (result == DialogResult::OK) {
        // A fresh stage: its new game manager starts a new play with the full time.
        engine::SceneManager::LoadScene(Const::sceneNameDict.at(SceneName::Main));
        dialog.Close();
    } else {
        co_await engine::LoadSceneAsync(Const::sceneNameDict.at(SceneName::Title));
    }
    co_return result;
}

void GameOverDialog::CheckReferences() const {
    Required(_cancelButton, "GameOverDialog._cancelButton");
    Required(_okButton, "GameOverDialog._okButton");
}

void GameOverDialog::Start() {
    CompleteOnClick(_cancelButton, DialogResult::Cancel);
    CompleteOnClick(_okButton, DialogResult::OK);
}
