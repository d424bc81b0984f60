#include "game/dialogs/PickupItemDialog.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/data/MasterDataManager.h"
#include "game/play/GameManager.h"

using SE = Quenhollow::AudioInfo::SEList;

engine::Task<> PickupItemDialog::ShowAsync(int32_t pickupItemId) {
    const engine::Ref<Quenhollow::GameManager> game = &Game();
    game->oneGame.NowItemOpenFlg = true;
    bool flagHeld = true;
    engine::Ref<engine::GameObject> instance;
    try {
        PlaySE(SE::ItemOpen);

        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        PickupItemDialog* dialog = CreateInstance<PickupItemDialog>(loaded, TemplatePath);
        instance = dialog->gameObject();
        dialog->id = pickupItemId;
        const auto& record =
            RecordOf(Quenhollow::MasterDataManager::PickupItemMasters(), dialog->id, "PickupItemMaster");
        Required(dialog->_okButton, "PickupItemDialog._okButton");
        Required(dialog->_description, "PickupItemDialog._description")->text =
            TextInLanguage(record.Description, "PickupItemMaster " + std::to_string(record.Id) + " Description");
        Required(dialog->_dialogPanelImage, "PickupItemDialog._dialogPanelImage")->sprite = PictureAt(record.ImagePath);
        dialog->SetEnabled(true);

        // OK, or Cancel when destroyed first: either way the item is handed over.
        co_await dialog->ClickResult();

        Game().oneGame.NowItemOpenFlg = false;
        flagHeld = false;
        PlaySE(SE::PickedItemGet);
        Game().ItemPickedup(pickupItemId);
        DestroyInstance(instance);
    } catch (...) {
        // A failed opening must not leave every touch refused behind a dialog nobody answers.
        if (flagHeld && game) game->oneGame.NowItemOpenFlg = false;
        DestroyInstance(instance);
        throw;
    }
}

void PickupItemDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
