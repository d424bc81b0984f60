#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a looping tween starts each new cycle: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

namespace detail {

// The running state of one tween, shared by the runner and every Tween handle to it.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Moves the tween on by `delta` seconds; lands on the final value when its time is up.
    void Advance(double delta);
    // Ends the tween: at its final value with a normal completion, or where it stands with a
    // cancellation of its awaiters. Does nothing once it has ended.
    void Stop(bool complete);
    // True when the object it is linked to has been destroyed.
    bool LinkLost() const { return link && !link->alive; }

    bool running = true;
    float duration = 0.0f;
    double elapsed = 0.0;
    int64_t startFrame = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    int loops = 1;  // cycles; less than 0: endless
    LoopType loopType = LoopType::Restart;
    std::shared_ptr<Life> link;
    CompletionSource<> finished;

protected:
    // Writes the value at eased progress e (0 the start, 1 the end; past 1 for OutBack).
    virtual void Apply(float e) = 0;
    // Writes exactly the end value, or exactly the start value.
    virtual void Land(bool atEnd) = 0;

private:
    bool FinalIsEnd() const { return loopType == LoopType::Restart || loops % 2 == 1; }
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

template <class V>
class TweenOf final : public TweenCore {
public:
    TweenOf(V start, V end, std::function<void(V)> setter)
        : start_(std::move(start)), end_(std::move(end)), setter_(std::move(setter)) {}

    void Apply(float e) override { setter_(Lerp(start_, end_, e)); }
    void Land(bool atEnd) override { setter_(atEnd ? end_ : start_); }

private:
    V start_;
    V end_;
    std::function<void(V)> setter_;
};

}  // namespace detail
}  // namespace engine
