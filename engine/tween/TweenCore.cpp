/*
 * Turns elapsed time into eased writes and settles finished when the tween ends; the running flag
 * lets only the first ending count.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

#include "engine/tasks/TimeSlack.h"

namespace engine::detail {

void TweenCore::Advance(double delta) {
    if (!running) return;
    elapsed += delta;
    if (duration <= 0.0f || (loops >= 0 && elapsed >= static_cast<double>(duration) * loops - kTimeSlack)) {
        Stop(true);
        return;
    }
    // A Yoyo of 2 s at elapsed 2.5 gives cycles 1.25, whole 1 and p 0.25; it runs backwards, so
    // 0.75 is eased.
    const double cycles = elapsed / duration;
    const double whole = std::floor(cycles);
    const float p = static_cast<float>(cycles - whole);
    const bool backwards = loopType == LoopType::Yoyo && static_cast<int64_t>(whole) % 2 == 1;
    Apply(EvaluateEase(ease, backwards ? 1.0f - p : p, overshoot));
}

void TweenCore::Stop(bool complete) {
    if (!running) return;
    // Cleared before Land, so a setter that calls Kill finds the tween already ended.
    running = false;
    if (complete) {
        try {
            Land(FinalIsEnd());
        } catch (...) {
            finished.TrySetCanceled();  // nobody waits for ever on a tween whose setter failed
            throw;
        }
        finished.TrySetResult();
    } else {
        finished.TrySetCanceled();
    }
}

}  // namespace engine::detail
