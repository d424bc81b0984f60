#include "engine/runtime/PlayerLoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void PlayerLoop::Step(Runtime& runtime, float unscaledDelta) {
    Backend& backend = runtime.backend();
    World& world = runtime.world();

    // Time.
    TimeState& time = runtime.time();
    time.unscaledDeltaTime = unscaledDelta;
    time.deltaTime = unscaledDelta * time.timeScale;
    time.unscaledTime += unscaledDelta;
    time.time += time.deltaTime;
    ++time.frameCount;

    // Input and pointer events.
    Input::BeginFrame();
    backend.PollEvents();
    runtime.screen() = backend.screenSize();  // a window resized by its events draws this frame at its new size
    // A failing pointer handler is logged; the frame (and the game) goes on.
    try {
        if (ScriptRunner* script = runtime.script()) script->RunFrame();
        runtime.events().Process();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }

    // Update phase. First what other threads have handed over (the ad SDK's events), in arrival
    // order, so its handlers run on this thread before anything else of the frame.
    runtime.ads().SyncClock(time.unscaledTime);
    runtime.dispatcher().Drain();
    world.RunPendingStarts();
    world.RunUpdates();
    runtime.scheduler().Tick();
    runtime.tweens().Tick();
    world.RunLateUpdates();

    // End of the update phase: destroys, then the scene change.
    world.RunDeferredDestroys();
    world.ProcessPendingSceneLoad();

    // Output.
    backend.RenderFrame();
    backend.Present();
    AudioSource::AdvancePlayback(unscaledDelta);  // audio: playback time, headless too
    backend.UpdateAudio(unscaledDelta);
}

}  // namespace engine
