#include "game/dialogs/LockedItemDialog.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/data/MasterDataManager.h"
#include "game/play/GameManager.h"

using SE = Quenhollow::AudioInfo::SEList;

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

engine::Task<> LockedItemDialog::ShowAsync(int32_t lockedItemId) {
    const engine::Ref<Quenhollow::GameManager> game = &Game();
    game->oneGame.NowItemOpenFlg = true;
    bool flagHeld = true;
    engine::Ref<engine::GameObject> instance;
    try {
        PlaySE(SE::ItemOpen);
        // Opens the object here when every needed item is held: the items leave the inventory
        // before the dialog is shown.
        const bool alreadyUnlocked = Game().ItemUnlock(lockedItemId);

        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        LockedItemDialog* dialog = CreateInstance<LockedItemDialog>(loaded, TemplatePath);
        instance = dialog->gameObject();
        dialog->id = lockedItemId;
        const auto& record =
            RecordOf(Quenhollow::MasterDataManager::LockedItemMasters(), dialog->id, "LockedItemMaster");
        const int32_t scenarioEventId = record.ScenarioEventId;
        const std::string what = "LockedItemMaster " + std::to_string(record.Id);
        Required(dialog->_okButton, "LockedItemDialog._okButton");
        engine::Text* description = Required(dialog->_description, "LockedItemDialog._description");
        if (alreadyUnlocked) {
            description->text = TextInLanguage(record.UnlockedMessage, what + " UnlockedMessage");
        } else if (Contains(Game().oneGame.NowUnlockedScenarios, scenarioEventId)) {
            description->text = TextInLanguage(record.AnswerMessage, what + " AnswerMessage");
        } else {
            description->text = TextInLanguage(record.Description, what + " Description");
        }
        Required(dialog->_dialogPanelImage, "LockedItemDialog._dialogPanelImage")->sprite = PictureAt(record.ImagePath);
        dialog->SetEnabled(true);

        const DialogResult result = co_await dialog->ClickResult();

        Game().oneGame.NowItemOpenFlg = false;
        flagHeld = false;
        if (!alreadyUnlocked && Contains(Game().oneGame.NowUnlockedScenarios, scenarioEventId)) {
            // Opened just now. Unanswered means the dialog went with its scene: the event would
            // only act in a scene that is going away.
            if (result == DialogResult::OK) Game().ScenarioUnlock(scenarioEventId);
        } else {
            PlaySE(SE::ItemClose);
        }
        DestroyInstance(instance);
    } catch (...) {
        // A failed opening must not leave every touch refused behind a dialog nobody answers.
        if (flagHeld && game) game->oneGame.NowItemOpenFlg = false;
        DestroyInstance(instance);
        throw;
    }
}

void LockedItemDialog::Start() { CompleteOnClick(_okButton, DialogResult::OK); }
