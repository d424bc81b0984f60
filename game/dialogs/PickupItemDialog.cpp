#include "game/dialogs/PickupItemDialog.h"

#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> PickupItemDialog::ShowAsync(int32_t pickupItemId) {
    DialogFlagGuard flag(PlayFlag::ItemOpen);
    // Out here, so that an answered dialog is still up when the item is handed over; a failure
    // removes it first.
    DialogInstance<PickupItemDialog> dialog;
    // The object that was touched is already gone: whatever fails from here on, the item must
    // still reach the inventory, or the play can no longer be won.
    try {
        PlaySE(SE::ItemOpen);

        dialog = co_await OpenDialog<PickupItemDialog>(TemplatePath, &flag);
        dialog->id = pickupItemId;
        const PickupItemMaster& record = DataLookup::Record<PickupItemMaster>(dialog->id);
        dialog->_description->text = DataLookup::Text(record, record.Description, "Description");
        dialog->_dialogPanelImage->sprite = PictureAt(record.ImagePath);

        // OK, or Cancel when destroyed first: either way the item is handed over.
        co_await dialog->ClickResult();

        flag.Release();
        PlaySE(SE::PickedItemGet);
    } catch (const engine::OperationCanceledException&) {
        throw;  // the play has gone: there is nobody to hand the item to
    } catch (...) {
        dialog.Close();
        flag.Release();
        flag.Play().ItemPickedup(pickupItemId);
        throw;
    }
    flag.Play().ItemPickedup(pickupItemId);
}

void PickupItemDialog::CheckReferences() const {
    Required(_okButton, "PickupItemDialog._okButton");
    Required(_description, "PickupItemDialog._description");
    Required(_dialogPanelImage, "PickupItemDialog._dialogPanelImage");
}

void PickupItemDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
