/*
 * Declares the functions that build the game's dialogs and inventory icon, each taking no
 * arguments and returning a pointer to an engine object.
 */
#pragma once

namespace engine {
// A forward declaration is enough here, as only pointers are named; code that uses the returned
// object must include GameObject.h itself.
class GameObject;
}

// The builders of the game's templates; Quenhollow::Register lists them by resource path.
namespace Quenhollow::content {

engine::GameObject* BuildConfigDialog();
engine::GameObject* BuildConfirmDialog();
engine::GameObject* BuildCorrectDialog();
engine::GameObject* BuildGameOverDialog();
engine::GameObject* BuildHintDialog();
engine::GameObject* BuildInfoItemDialog();
engine::GameObject* BuildLanguageDialog();
engine::GameObject* BuildLockedItemDialog();
engine::GameObject* BuildMessageDialog();
engine::GameObject* BuildPickedupItemIcon();
engine::GameObject* BuildPickupItemDialog();
engine::GameObject* BuildPrivacyDialog();
engine::GameObject* BuildQuestionItemDialog();
engine::GameObject* BuildSoundSettingDialog();
engine::GameObject* BuildTitleBackDialog();
engine::GameObject* BuildWrongDialog();

}  // namespace Quenhollow::content
