#include "game/dialogs/DialogBase.h"

#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/rx/Observable.h"
#include "engine/ui/UiStreams.h"
#include "game/audio/AudioManager.h"

void DialogBase::CompleteOnClick(engine::Button* button, DialogResult result) const {
    // The source, not this: copies share the one result, and a click never reaches a freed dialog.
    OnThrottledClick(button, [source = taskCompletion, result]() mutable { source.TrySetResult(result); });
}

namespace {

// Runs action for each click that passes the throttle; the subscription ends with owner.
void RunThrottled(const engine::Observable<engine::Unit>& clicks, engine::Object* owner, std::function<void()> action) {
    clicks.ThrottleFirst(DialogBase::kButtonThrottleMs)
        .Subscribe([action = std::move(action)](const engine::Unit&) {
            // A failing action is logged; the click's handling (and the frame) goes on.
            try {
                action();
            } catch (const std::exception& e) {
                engine::Debug::LogException(e);
            }
        })
        .AddTo(owner);
}

}  // namespace

void DialogBase::OnThrottledClick(engine::Button* button, std::function<void()> action) {
    RunThrottled(engine::OnClickAsObservable(button), button, std::move(action));
}

void DialogBase::OnThrottledClick(engine::Toggle* toggle, std::function<void()> action) {
    RunThrottled(engine::OnPointerClickAsObservable(toggle), toggle, std::move(action));
}

void DialogBase::PlaySE(Quenhollow::AudioInfo::SEList se) { Audio().PlaySE(se, 0.0f, true); }

Quenhollow::AudioManager& DialogBase::Audio() {
    Quenhollow::AudioManager* audio = Quenhollow::AudioManager::Instance();
    if (audio == nullptr) throw std::runtime_error("no Quenhollow.AudioManager in the loaded scene");
    return *audio;
}

std::shared_ptr<engine::Sprite> DialogBase::PictureAt(const std::optional<std::string>& imagePath) {
    if (!imagePath) return nullptr;
    return engine::Resources::Load<engine::Sprite>(*imagePath);
}
