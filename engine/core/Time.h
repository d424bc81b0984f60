#pragma once
#include <cstdint>

namespace engine {

// Frame clock. Written only by the frame loop at the start of each frame; read by everyone.
// deltaTime is scaled by timeScale; the unscaled values follow the real (or fixed) step.
struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline double time = 0.0;          // scaled seconds since start
    static inline double unscaledTime = 0.0;  // unscaled seconds since start
    static inline int64_t frameCount = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        timeScale = 1.0f;
        time = unscaledTime = 0.0;
        frameCount = 0;
    }
};

}  // namespace engine
