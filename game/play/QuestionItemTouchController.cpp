#include "game/play/QuestionItemTouchController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/dialogs/QuestionItemDialog.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"
#include "game/play/TouchInput.h"

namespace Quenhollow {

void QuestionItemTouchController::Awake() {
    OutlineDisp(true);
    RequireGameManager()
        .oneGame.NowSpot.Subscribe([this](const Spot& spot) { OutlineDisp(spot == thisItemSpot); })
        .AddTo(this);
    SubscribeTouches(this, [this] { OnTouch(); });
}

void QuestionItemTouchController::OnTouch() {
    if (!TouchAllowed(*this)) return;
    engine::Debug::Log("タッチした");
    QuestionItemDialog::ShowAsync(static_cast<int32_t>(questionItem)).Forget();
}

void QuestionItemTouchController::OutlineDisp(bool on) { SetOutlineLayer(gameObject(), on); }

}  // namespace Quenhollow
