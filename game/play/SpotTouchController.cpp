/*
 * Joins two streams: the player's spot drives the glow, and presses go through the touch gate to
 * the derived class's OnAllowedTouch.
 */
#include "game/play/SpotTouchController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"
#include "game/play/TouchInput.h"

namespace Quenhollow {

void SpotTouchController::Awake() {
    OutlineDisp(true);
    // With thisItemSpot at No01, a move to another spot turns the glow off and a return turns it
    // on.
    RequireGameManager()
        .oneGame.NowSpot.Subscribe([this](const Spot& spot) { OutlineDisp(spot == thisItemSpot); })
        .AddTo(this);
    SubscribeTouches(this, [this] { OnTouch(); });
}

void SpotTouchController::OnTouch() {
    if (!TouchAllowed(*this)) return;
    engine::Debug::Log("タッチした");
    OnAllowedTouch();
}

void SpotTouchController::OutlineDisp(bool on) { SetOutlineLayer(gameObject(), on); }

}  // namespace Quenhollow
