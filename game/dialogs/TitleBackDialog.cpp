#include "game/dialogs/TitleBackDialog.h"

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneLoadAsync.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/data/Const.h"

using SE = Quenhollow::AudioInfo::SEList;

engine::Task<DialogResult> TitleBackDialog::ShowAsync(std::string message) {
    engine::Ref<engine::GameObject> instance;
    try {
        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        TitleBackDialog* dialog = CreateInstance<TitleBackDialog>(loaded, TemplatePath);
        instance = dialog->gameObject();
        Required(dialog->_cancelButton, "TitleBackDialog._cancelButton");
        Required(dialog->_okButton, "TitleBackDialog._okButton");
        Required(dialog->_message, "TitleBackDialog._message")->text = std::move(message);
        dialog->SetEnabled(true);
        PlaySE(SE::ItemOpen);

        const DialogResult result = co_await dialog->ClickResult();

        if (result == DialogResult::OK) {
            // The play ends here; the dialog goes with the stage scene.
            co_await engine::LoadSceneAsync(Quenhollow::Const::sceneNameDict.at(SceneName::Title));
        } else {
            PlaySE(SE::ItemClose);
        }
        DestroyInstance(instance);
        co_return result;
    } catch (...) {
        DestroyInstance(instance);
        throw;
    }
}

void TitleBackDialog::Start() {
    CompleteOnClick(_cancelButton, DialogResult::Cancel);
    CompleteOnClick(_okButton, DialogResult::OK);
}
