/*
 * Puts the question of leaving the play and acts on the answer: OK loads the title scene before
 * the task ends, anything else plays the closing sound and the play goes on.
 */
#include "game/dialogs/TitleBackDialog.h"

#include <utility>

#include "engine/tasks/SceneLoadAsync.h"
#include "game/data/Const.h"
#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

// message is taken by value because it is first used after the template has loaded, when a
// caller's string could be gone.
engine::Task<DialogResult> TitleBackDialog::ShowAsync(std::string message) {
    DialogInstance<TitleBackDialog> dialog = co_await OpenDialog<TitleBackDialog>(TemplatePath);
    dialog->_message->text = std::move(message);
    PlaySE(SE::ItemOpen);

    const DialogResult result = co_await dialog->ClickResult();

    if (result == DialogResult::OK) {
        // The play ends here; the dialog goes with the stage scene.
        co_await engine::LoadSceneAsync(Const::sceneNameDict.at(SceneName::Title));
    } else {
        PlaySE(SE::ItemClose);
    }
    co_return result;
}

void TitleBackDialog::CheckReferences() const {
    Required(_cancelButton, "TitleBackDialog._cancelButton");
    Required(_okButton, "TitleBackDialog._okButton");
    Required(_message, "TitleBackDialog._message");
}

void TitleBackDialog::Start() {
    CompleteOnClick(_cancelButton, DialogResult::Cancel);
    CompleteOnClick(_okButton, DialogResult::OK);
}
