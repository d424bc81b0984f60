/*
 * A click runs one chain: warp the player through the game manager, have the parent's
 * SpotListController hide the map, then clear the open-map flag and the title button's hover. A
 * throw part way is logged by RunLogged and leaves the later steps undone.
 */
#include "game/play/MovePositionController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/UiStreams.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"
#include "game/play/SpotListController.h"
#include "game/play/TitleBackButtonController.h"

namespace Quenhollow {

void MovePositionController::Start() {
    _button = GetComponent<engine::Button>();
    engine::OnClickAsObservable(_button)
        .Subscribe([this](const engine::Unit&) { RunLogged([this] { OnClick(); }); })
        .AddTo(this);
}

void MovePositionController::OnClick() {
    GameManager& manager = RequireGameManager();
    manager.MovePlayerPosition(_spot);
    // The list is looked up on the direct parent alone, and after the warp, so a misplaced button
    // throws with the player already moved.
    engine::Transform* parent = transform()->parent();
    auto* list = parent != nullptr ? parent->gameObject()->GetComponent<SpotListController>() : nullptr;
    if (list == nullptr) throw std::runtime_error("MovePositionController: " + name() + " is not under a SpotListController");
    list->DisableSpotListAndTitleBack();
    manager.oneGame.NowMapOpenFlg = false;
    TitleBackButtonController::On(list->_titleBackButton, "SpotListController").LetGoOfHover();
}

}  // namespace Quenhollow
