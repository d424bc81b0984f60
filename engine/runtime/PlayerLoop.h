#pragma once

namespace engine {

class Runtime;

// One frame of the game, read top to bottom:
//   time → input and pointer events → work handed over from other threads → pending Starts →
//   Updates → frame scheduler (every-frame streams, timers, task resumptions) → tweens →
//   LateUpdates → deferred destroys → pending scene load → render → audio.
// The runtime owns the services and their lifetimes; this says only in which order they run.
class PlayerLoop {
public:
    static void Step(Runtime& runtime, float unscaledDelta);
};

}  // namespace engine
