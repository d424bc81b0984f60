/*
 * Carries a press from a trigger on the object, through a throttle, to the owner's handler; the
 * handlers then ask TouchAllowed themselves. The glow is switched purely by changing layers.
 */
#include "game/play/TouchInput.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiStreams.h"
#include "game/play/GameManager.h"
#include "game/play/Layer.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

void SubscribeTouches(engine::Component* owner, std::function<void()> handler) {
    auto* trigger = owner->gameObject()->AddComponent<engine::PointerTrigger>();
    // With the 500 ms window, presses at 0, 200 and 600 ms run the handler at 0 and 600.
    engine::OnPointerDownAsObservable(trigger)
        .ThrottleFirst(kTouchThrottleMs)
        .Subscribe([handler = std::move(handler)](const engine::PointerEventData&) { RunLogged(handler); })
        .AddTo(owner);
}

bool TouchAllowed(const engine::Component& touched) {
    return RequireGameManager().ClickEnable(touched.transform()->position());
}

void SetOutlineLayer(engine::GameObject* root, bool on) {
    const int layer = static_cast<int>(on ? Layer::Outline : Layer::Default);
    // One layer is written to all visited objects, so switching off gives Default, not a child's
    // earlier layer.
    root->transform()->VisitHierarchy(false, [layer](engine::GameObject* go) { go->SetLayer(layer); });
}

}  // namespace Quenhollow
