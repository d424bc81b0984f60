/*
 * Turns presses on its object into a browser visit, through a pointer trigger added at Awake and a
 * throttled stream.
 */
#include "game/play/PrivacyPolicyTouchController.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Observable.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiStreams.h"
#include "game/data/PolicyPages.h"

namespace Quenhollow {

void PrivacyPolicyTouchController::Awake() {
    auto* trigger = gameObject()->AddComponent<engine::PointerTrigger>();
    // With the 100 ms window, presses at 0, 60 and 120 ms pass at 0 and 120.
    engine::OnPointerDownAsObservable(trigger)
        .ThrottleFirst(kPressThrottleMs)
        .Subscribe([this](const engine::PointerEventData&) {
            engine::Debug::Log("tap!!");
            LinkToPrivacyPolicy();
        })
        .AddTo(trigger);
}

void PrivacyPolicyTouchController::LinkToPrivacyPolicy() {
    // Asked anew at each press; an empty address opens nothing.
    const std::string url = PolicyPages::PrivacyPolicyUrl();
    if (!url.empty()) engine::Application::OpenURL(url);
}

}  // namespace Quenhollow
