#include "game/dialogs/LockedItemDialog.h"

#include <optional>
#include <string>

#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> LockedItemDialog::ShowAsync(int32_t lockedItemId) {
    DialogFlagGuard flag(PlayFlag::ItemOpen);
    PlaySE(SE::ItemOpen);
    // The record and every text it may show are taken before the lock is tried: a dialog that
    // cannot open must not have used up the player's items.
    const LockedItemMaster& record = DataLookup::Record<LockedItemMaster>(lockedItemId);
    const int32_t scenarioEventId = record.ScenarioEventId;
    const std::string unlockedMessage = DataLookup::Text(record, record.UnlockedMessage, "UnlockedMessage");
    const std::string answerMessage = DataLookup::Text(record, record.AnswerMessage, "AnswerMessage");
    const std::string description = DataLookup::Text(record, record.Description, "Description");
    const std::optional<std::string> imagePath = record.ImagePath;

    DialogInstance<LockedItemDialog> dialog = co_await OpenDialog<LockedItemDialog>(TemplatePath, &flag);
    dialog->id = lockedItemId;
    dialog->_dialogPanelImage->sprite = PictureAt(imagePath);
    // Opens the object here when every needed item is held: the items leave the inventory as
    // the dialog is shown.
    const bool alreadyUnlocked = flag.Play().ItemUnlock(lockedItemId);
    if (alreadyUnlocked) {
        dialog->_description->text = unlockedMessage;
    } else if (flag.Play().IsScenarioUnlocked(scenarioEventId)) {
        dialog->_description->text = answerMessage;
    } else {
        dialog->_description->text = description;
    }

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
