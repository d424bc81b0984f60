#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// A value that glides from where it is to `end` over `duration` seconds of scaled game time,
// advanced by the TweenRunner each frame. The start value is read at the call; a duration of 0
// (or less) writes the end value at once, inside the call.
//
//   Tween::To([img] { return img->color; }, [img](Color c) { img->color = c; }, Color::Clear(), 3.0f)
//       .SetLink(img);                      // stops quietly if img's object is destroyed
//   co_await fade.ToTask();                 // or wait for it
//
// The getter and setter run long after the call: capture what they touch by value or through a
// Ref, and link the tween to the object they write (SetLink), so a destroyed target is never
// written. A Tween is a copyable handle; dropping it does not stop the tween.
class Tween {
public:
    Tween() = default;

    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                    float duration);

    // Default: Ease::OutQuad. The overshoot matters only for Ease::OutBack.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Plays `loops` cycles of the duration (less than 0: for ever); Yoyo runs every second cycle
    // backwards, so a back-and-forth pulse of period 2d is SetLoops(-1, LoopType::Yoyo) over d.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Stops the tween, without writing again, once `target` has been destroyed. Its awaiters get
    // an OperationCanceledException (a forgotten task ends quietly).
    Tween& SetLink(Object* target);

    // Ends when the tween has played out; throws OperationCanceledException into the awaiter when
    // it is killed or loses its link first. An endless loop ends only when killed.
    Task<> ToTask() const;
    // Stops the tween where it stands, or (complete) at its final value.
    void Kill(bool complete = false);
    bool IsActive() const { return core_ && core_->running; }

private:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    template <class V>
    static Tween Start(std::function<V()> getter, std::function<void(V)> setter, V end, float duration);

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
