#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

namespace engine {

Runtime::Runtime(Options options, WindowBackend& window, RenderBackend& render, AudioBackend& audio)
    : window_(window), render_(render), audio_(audio) {
    Time::Reset();
    Random::InitState(options.randomSeed);
    Application::SetPersistentDataPath(options.dataDir.empty() ? Application::DefaultDataPath() : options.dataDir);
    Application::ResetQuit();
    Resources::SetRoots(std::move(options.assetRoots));
    Input::Reset();
}

Runtime::~Runtime() {
    // Scenes go first (their OnDestroy may still use the scheduler); then the suspended tasks.
    world_.UnloadAll();
}

void Runtime::Start(const std::string& firstScene) {
    if (!startupRan_) {
        startupRan_ = true;
        for (const StartupRoutine& routine : registry_.startupRoutines()) {
            try {
                routine();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
    world_.RequestSceneLoad(firstScene);
    world_.ProcessPendingSceneLoad();
}

void Runtime::Step() { Step(window_.NextFrameDelta()); }

void Runtime::Step(float unscaledDelta) {
    // Time.
    Time::unscaledDeltaTime = unscaledDelta;
    Time::deltaTime = unscaledDelta * Time::timeScale;
    Time::unscaledTime += unscaledDelta;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    // Input and pointer events.
    Input::BeginFrame();
    window_.PollEvents();
    // A failing pointer handler is logged; the frame (and the game) goes on.
    try {
        if (script_) script_->RunFrame();
        events_.Process();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }

    // Update phase. First what other threads have handed over (the ad SDK's events), in arrival
    // order, so its handlers run on this thread before anything else of the frame.
    ads_.SyncClock(Time::unscaledTime);
    dispatcher_.Drain();
    world_.RunPendingStarts();
    world_.RunUpdates();
    scheduler_.Tick();
    tweens_.Tick();
    world_.RunLateUpdates();

    // End of the update phase: destroys, then the scene change.
    world_.RunDeferredDestroys();
    world_.ProcessPendingSceneLoad();

    // Output.
    render_.RenderFrame();
    window_.Present();
    AudioSource::AdvancePlayback(unscaledDelta);  // audio: playback time, headless too
    audio_.Update(unscaledDelta);
}

bool Runtime::CloseRequested() const { return window_.CloseRequested() || Application::quitRequested(); }

}  // namespace engine
