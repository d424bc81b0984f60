#include "game/dialogs/InfoItemDialog.h"

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/data/MasterDataManager.h"
#include "game/play/GameManager.h"

using SE = Quenhollow::AudioInfo::SEList;

engine::Task<> InfoItemDialog::ShowAsync(int32_t infoItemId) {
    const engine::Ref<Quenhollow::GameManager> game = &Game();
    game->oneGame.NowItemOpenFlg = true;
    bool flagHeld = true;
    engine::Ref<engine::GameObject> instance;
    try {
        PlaySE(SE::ItemOpen);

        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        InfoItemDialog* dialog = CreateInstance<InfoItemDialog>(loaded, TemplatePath);
        instance = dialog->gameObject();
        dialog->id = infoItemId;
        const auto& record = RecordOf(Quenhollow::MasterDataManager::InfoItemMasters(), dialog->id, "InfoItemMaster");
        const std::string what = "InfoItemMaster " + std::to_string(record.Id);
        Required(dialog->_okButton, "InfoItemDialog._okButton");
        Required(dialog->_hintButton, "InfoItemDialog._hintButton");
        // The hint is stored before the text is shown, and stays after the dialog has closed.
        Game().oneGame.HintText = TextInLanguage(record.Hint, what + " Hint");
        Required(dialog->_description, "InfoItemDialog._description")->text =
            TextInLanguage(record.Description, what + " Description");
        Required(dialog->_dialogPanelImage, "InfoItemDialog._dialogPanelImage")->sprite = PictureAt(record.ImagePath);
        dialog->SetEnabled(true);

        co_await dialog->ClickResult();  // OK, or Cancel when destroyed first: the same follow-up

        Game().oneGame.NowItemOpenFlg = false;
        flagHeld = false;
        PlaySE(SE::Think);
        DestroyInstance(instance);
    } catch (...) {
        // A failed opening must not leave every touch refused behind a dialog nobody answers.
        if (flagHeld && game) game->oneGame.NowItemOpenFlg = false;
        DestroyInstance(instance);
        throw;
    }
}

void InfoItemDialog::Start() {
    CompleteOnClick(_okButton, DialogResult::OK);
    // The hint is offered elsewhere; during play this button is never shown.
    _hintButton->gameObject()->SetActive(false);
}
