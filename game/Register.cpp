/*
 * Fills the registry with what the runtime needs to run the game: its state, start-up routine,
 * layer names, scenes and templates. Scenes and templates are each a key paired with the address
 * of a builder function. No builder is called here; GameData is the one game object made on the
 * spot.
 */
#include "game/Register.h"

#include <memory>

#include "engine/core/Registry.h"
#include "game/ads/HintDialog.h"
#include "game/content/Scenes.h"
#include "game/content/templates/Templates.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/Const.h"
#include "game/data/GameData.h"
#include "game/dialogs/ConfigDialog.h"
#include "game/dialogs/ConfirmDialog.h"
#include "game/dialogs/CorrectDialog.h"
#include "game/dialogs/GameOverDialog.h"
#include "game/dialogs/InfoItemDialog.h"
#include "game/dialogs/LanguageDialog.h"
#include "game/dialogs/LockedItemDialog.h"
#include "game/dialogs/MessageDialog.h"
#include "game/dialogs/PickedupItemIcon.h"
#include "game/dialogs/PickupItemDialog.h"
#include "game/dialogs/PrivacyDialog.h"
#include "game/dialogs/QuestionItemDialog.h"
#include "game/dialogs/SoundSettingDialog.h"
#include "game/dialogs/TitleBackDialog.h"
#include "game/dialogs/WrongDialog.h"
#include "game/play/Layer.h"

namespace Quenhollow {

void Register(engine::Registry& registry) {
    // The run's tables, settings, start-up flags and scene-manager cache, fresh for each runtime.
    registry.SetGameState(std::make_unique<GameData>());
    // Passed as a function, not called here.
    registry.AddStartupRoutine(&ApplicationEntryPoint::InitializeAsync);

    NameLayers(registry);

    // The keys come from sceneNameDict rather than from literals, so a scene renamed there is
    // registered under its new name with no change here.
    registry.AddScene(Const::sceneNameDict.at(SceneName::Title), &content::BuildTitleScene);
    // The scene known as Main is the one the stage builder makes; the two names differ.
    registry.AddScene(Const::sceneNameDict.at(SceneName::Main), &content::BuildStageScene);
    registry.AddScene(Const::sceneNameDict.at(SceneName::Clear), &content::BuildClearScene);

    // Each template is filed under the TemplatePath of its own class. That path is the only link
    // between class and builder, so both halves of a line must belong together, and a new dialog
    // needs a line of its own here.
    registry.AddTemplate(ConfigDialog::TemplatePath, &content::BuildConfigDialog);
    registry.AddTemplate(ConfirmDialog::TemplatePath, &content::BuildConfirmDialog);
    registry.AddTemplate(CorrectDialog::TemplatePath, &content::BuildCorrectDialog);
    registry.AddTemplate(GameOverDialog::TemplatePath, &content::BuildGameOverDialog);
    registry.AddTemplate(HintDialog::TemplatePath, &content::BuildHintDialog);
    registry.AddTemplate(InfoItemDialog::TemplatePath, &content::BuildInfoItemDialog);
    registry.AddTemplate(LanguageDialog::TemplatePath, &content::BuildLanguageDialog);
    registry.AddTemplate(LockedItemDialog::TemplatePath, &content::BuildLockedItemDialog);
    registry.AddTemplate(MessageDialog::TemplatePath, &content::BuildMessageDialog);
    // An icon rather than a dialog, but registered by path in the same way.
    registry.AddTemplate(PickedupItemIcon::TemplatePath, &content::BuildPickedupItemIcon);
    registry.AddTemplate(PickupItemDialog::TemplatePath, &content::BuildPickupItemDialog);
    registry.AddTemplate(PrivacyDialog::TemplatePath, &content::BuildPrivacyDialog);
    registry.AddTemplate(QuestionItemDialog::TemplatePath, &content::BuildQuestionItemDialog);
    registry.AddTemplate(SoundSettingDialog::TemplatePath, &content::BuildSoundSettingDialog);
    registry.AddTemplate(TitleBackDialog::TemplatePath, &content::BuildTitleBackDialog);
    registry.AddTemplate(WrongDialog::TemplatePath, &content::BuildWrongDialog);
}

}  // namespace Quenhollow
