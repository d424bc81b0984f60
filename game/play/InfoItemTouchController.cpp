#include "game/play/InfoItemTouchController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/dialogs/InfoItemDialog.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"
#include "game/play/TouchInput.h"

namespace Quenhollow {

void InfoItemTouchController::Awake() {
    OutlineDisp(true);
    RequireGameManager()
        .oneGame.NowSpot.Subscribe([this](const Spot& spot) { OutlineDisp(spot == thisItemSpot); })
        .AddTo(this);
    SubscribeTouches(this, [this] { OnTouch(); });
}

void InfoItemTouchController::OnTouch() {
    if (!TouchAllowed(*this)) return;
    engine::Debug::Log("タッチした");
    InfoItemDialog::ShowAsync(static_cast<int32_t>(infoItem)).Forget();
}

void InfoItemTouchController::OutlineDisp(bool on) { SetOutlineLayer(gameObject(), on); }

}  // namespace Quenhollow
