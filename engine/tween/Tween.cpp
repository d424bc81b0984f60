/*
 * Creates tweens and controls them through shared handles. The To overloads differ only in value
 * type and meet in Start, which builds the core and passes it to the current runner. Copies of a
 * handle point to the same core, so a setting made through one applies to them all.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

template <class V>
Tween Tween::Start(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    if (!getter || !setter) throw std::invalid_argument("Tween::To: the getter and the setter must be set");
    TweenRunner& runner = TweenRunner::Current();
    auto core = std::make_shared<detail::TweenOf<V>>(getter(), std::move(end), std::move(setter));
    core->duration = duration;
    core->startFrame = Time::frameCount;
    // Stop(true) writes the end value through the setter now, so a throw from it reaches the
    // caller. The runner never sees this tween.
    if (duration <= 0.0f) {
        core->Stop(true);
    } else {
        runner.Add(core);
    }
    return Tween(std::move(core));
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Start<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end, float duration) {
    return Start<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                float duration) {
    return Start<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // With 0, Advance would finish on its first call, so it counts as one cycle.
        core_->loops = loops == 0 ? 1 : loops;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetLink(Object* target) {
    if (target == nullptr) throw std::invalid_argument("Tween::SetLink: the target is null");
    if (core_) {
        core_->link = target->life();
        // A target already destroyed cancels the tween here rather than at the next Tick.
        if (core_->LinkLost()) core_->Stop(false);
    }
    return *this;
}

Task<> Tween::ToTask() const {
    if (!core_) throw std::logic_error("Tween::ToTask: this handle holds no tween");
    return core_->finished.Task();
}

void Tween::Kill(bool complete) {
    // An endless Yoyo killed with complete lands on its start value, since a negative loops % 2 is
    // never 1.
    if (core_) core_->Stop(complete);
}

}  // namespace engine
