#include "game/dialogs/PickupItemDialog.h"

#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> PickupItemDialog::ShowAsync(int32_t pickupItemId) {
    DialogFlagGuard flag(PlayFlag::ItemOpen);
    // The object that was touched is already gone: whatever fails from here on, the item must
    // still reach the inventory, or the play can no longer be won.
    bool handedOver = false;
    try {
        PlaySE(SE::ItemOpen);

        DialogInstance<PickupItemDialog> dialog = co_await OpenDialog<PickupItemDialog>(TemplatePath, &flag);
        dialog->id = pickupItemId;
        const PickupItemMaster& record = DataLookup::Record<PickupItemMaster>(dialog->id);
        dialog->_description->text = DataLookup::Text(record, record.Description, "Description");
        dialog->_dialogPanelImage->sprite = PictureAt(record.ImagePath);

        // OK, or Cancel when destroyed first: either way the item is handed over.
        co_await dialog->ClickResult();

        flag.Release();
        PlaySE(SE::PickedItemGet);
        handedOver = true;
        flag.Play().ItemPickedup(pickupItemId);
    } catch (const engine::OperationCanceledException&) {
        throw;  // the play has gone: there is nobody to hand the item to
    } catch (...) {
        flag.Release();
        if (!handedOver) flag.Play().ItemPickedup(pickupItemId);
        throw;
    }
}

void PickupItemDialog::CheckReferences() const {
    Required(_okButton, "PickupItemDialog._okButton");
    Required(_description, "PickupItemDialog._description");
    Required(_dialogPanelImage, "PickupItemDialog._dialogPanelImage");
}

void PickupItemDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
