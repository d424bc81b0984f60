#include "game/dialogs/LockedItemDialog.h"

#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> LockedItemDialog::ShowAsync(int32_t lockedItemId) {
    DialogFlagGuard flag(PlayFlag::ItemOpen);
    PlaySE(SE::ItemOpen);
    // Opens the object here when every needed item is held: the items leave the inventory
    // before the dialog is shown.
    const bool alreadyUnlocked = flag.Play().ItemUnlock(lockedItemId);

    DialogInstance<LockedItemDialog> dialog = co_await OpenDialog<LockedItemDialog>(TemplatePath, &flag);
    dialog->id = lockedItemId;
    const LockedItemMaster& record = DataLookup::Record<LockedItemMaster>(dialog->id);
    const int32_t scenarioEventId = record.ScenarioEventId;
    if (alreadyUnlocked) {
        dialog->_description->text = DataLookup::Text(record, record.UnlockedMessage, "UnlockedMessage");
    } else if (flag.Play().IsScenarioUnlocked(scenarioEventId)) {
        dialog->_description->text = DataLookup::Text(record, record.AnswerMessage, "AnswerMessage");
    } else {
        dialog->_description->text = DataLookup::Text(record, record.Description, "Description");
    }
    dialog->_dialogPanelImage->sprite = PictureAt(record.ImagePath);

    const DialogResult result = co_await dialog->ClickResult();

    flag.Release();
    if (!alreadyUnlocked && flag.Play().IsScenarioUnlocked(scenarioEventId)) {
        // Opened just now. Unanswered means the dialog went with its scene: the event would
        // only act in a scene that is going away.
        if (result == DialogResult::OK) flag.Play().ScenarioUnlock(scenarioEventId);
    } else {
        PlaySE(SE::ItemClose);
    }
}

void LockedItemDialog::CheckReferences() const {
    Required(_okButton, "LockedItemDialog._okButton");
    Required(_description, "LockedItemDialog._description");
    Required(_dialogPanelImage, "LockedItemDialog._dialogPanelImage");
}

void LockedItemDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
