#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenRunner::TweenRunner() { tweens_.reserve(64); }

TweenRunner::~TweenRunner() = default;

void TweenRunner::Tick() {
    const int64_t frame = Time::frameCount;
    const double delta = Time::deltaTime;
    // Index loop over what ran before this Tick: completions resume tasks that may start tweens.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = tweens_[i].get();
        if (!tween->running || tween->startFrame == frame) continue;
        if (tween->LinkLost()) {
            tween->Stop(false);  // its target is gone: stop quietly, never touch it again
            continue;
        }
        try {
            tween->Advance(delta);
        } catch (...) {
            Debug::LogException(std::current_exception());
            tween->Stop(false);
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->running; });
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

size_t TweenRunner::runningCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->running; }));
}

}  // namespace engine
