/*
 * Clicks lead to a confirmation dialog, while pointer events keep two hover states in step: this
 * button's own hovered_ and the NowMouseHoverOnUI flag in the play's state. The map's closing code
 * reaches the controller through On and ends a hover that the hidden button can no longer end
 * itself.
 */
#include "game/play/TitleBackButtonController.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiStreams.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/TitleBackDialog.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

void TitleBackButtonController::Start() {
    _button = GetComponent<engine::Button>();
    engine::OnClickAsObservable(_button)
        .Subscribe([this](const engine::Unit&) { RunLogged([this] { OnClick(); }); })
        .AddTo(this);
}

bool TitleBackButtonController::TitleButtonClickEnableChk() const { return !RequireGameManager().oneGame.NowClearFlg; }

void TitleBackButtonController::OnClick() {
    engine::Debug::Log("Titleシーンボタンクリック！");
    if (!TitleButtonClickEnableChk()) return;
    // Language 0 gives the English question; any other value gives the Japanese one.
    const bool english = UserDataManager::configUser().Language == 0;
    TitleBackDialog::ShowAsync(english ? "Back to the title?" : "タイトルに戻る？").Forget();
}

void TitleBackButtonController::PointerEnterEvent() {
    engine::Debug::Log("Hover!!");
    hovered_ = true;
    RequireGameManager().oneGame.NowMouseHoverOnUI = true;
}

void TitleBackButtonController::PointerExitEvent() {
    engine::Debug::Log("Exit!!");
    hovered_ = false;
    RequireGameManager().oneGame.NowMouseHoverOnUI = false;
}

void TitleBackButtonController::LetGoOfHover() {
    // The flag is shared, so it is cleared here just when this button's hover set it. If the
    // pointer never entered this button, hovered_ is false and the flag keeps its value.
    if (!hovered_) return;
    hovered_ = false;
    RequireGameManager().oneGame.NowMouseHoverOnUI = false;
}

TitleBackButtonController& TitleBackButtonController::On(engine::GameObject* button, const std::string& owner) {
    // A null button and one without the controller end in the same exception.
    auto* controller = button != nullptr ? button->GetComponent<TitleBackButtonController>() : nullptr;
    if (controller == nullptr) throw std::runtime_error(owner + ": _titleBackButton carries no TitleBackButtonController");
    return *controller;
}

}  // namespace Quenhollow
