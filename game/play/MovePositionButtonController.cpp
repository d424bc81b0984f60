/*
 * Opens and closes the map with one button and tells the rest of the play through two flags in
 * OneGame, one for the open map and one for the pointer over the UI. GameManager's ClickEnable
 * reads both, so either one stops scene touches and view drags.
 */
#include "game/play/MovePositionButtonController.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiStreams.h"
#include "game/audio/AudioManager.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"
#include "game/play/TitleBackButtonController.h"

namespace Quenhollow {

namespace {

void Flip(engine::GameObject* go, const char* what) {
    if (go == nullptr) throw std::runtime_error(std::string("MovePositionButtonController: ") + what + " is not set");
    // Each object is toggled from its own state, so the three must start alike to appear and
    // vanish together.
    go->SetActive(!go->activeSelf());
}

}  // namespace

void MovePositionButtonController::Start() {
    _button = GetComponent<engine::Button>();
    engine::OnClickAsObservable(_button)
        .Subscribe([this](const engine::Unit&) { RunLogged([this] { OnClick(); }); })
        .AddTo(this);
}

bool MovePositionButtonController::MoveButtonClickEnableChk() const {
    const OneGame& game = RequireGameManager().oneGame;
    // The open map is not a reason to refuse, because the same button has to close it.
    return !game.NowClearFlg && !game.NowGameOverFlg;
}

void MovePositionButtonController::OnClick() {
    if (!MoveButtonClickEnableChk()) return;
    Flip(_backGroundPanel, "_backGroundPanel");
    Flip(_spotList, "_spotList");
    Flip(_titleBackButton, "_titleBackButton");
    OneGame& game = RequireGameManager().oneGame;
    // Read after the flips, so true means this click opened the map; the flag and the sound both
    // follow it.
    const bool open = _spotList->activeSelf();
    game.NowMapOpenFlg = open;
    if (!open) TitleBackButtonController::On(_titleBackButton, "MovePositionButtonController").LetGoOfHover();
    RequireAudioManager().PlaySE(open ? AudioInfo::SEList::MapOpen : AudioInfo::SEList::MapClose, 0.0f, true);
}

void MovePositionButtonController::PointerEnterEvent() {
    engine::Debug::Log("Hover!!");
    RequireGameManager().oneGame.NowMouseHoverOnUI = true;
}

void MovePositionButtonController::PointerExitEvent() {
    engine::Debug::Log("Exit!!");
    RequireGameManager().oneGame.NowMouseHoverOnUI = false;
}

}  // namespace Quenhollow
