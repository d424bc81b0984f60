#pragma once

namespace engine {

// How a tween's progress p (0..1 of the time) becomes progress of the value.
enum class Ease {
    Linear,
    OutQuad,    // the default: fast start, gentle landing
    InOutQuad,
    OutBack,    // runs past the end, then settles on it; see kDefaultOvershoot
};

// The overshoot s of OutBack when none is given (about 10% past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

// e(p) for p in [0, 1]; e(0) = 0 and e(1) = 1 for every ease.
// OutBack: e(p) = 1 + (s + 1)(p - 1)^3 + s(p - 1)^2.
float EvaluateEase(Ease ease, float p, float overshoot = kDefaultOvershoot);

}  // namespace engine
