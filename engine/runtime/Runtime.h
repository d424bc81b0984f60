#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/MainThreadDispatcher.h"
#include "engine/core/Application.h"
#include "engine/core/LocalTime.h"
#include "engine/core/LogSink.h"
#include "engine/core/LogSinks.h"
#include "engine/core/Registry.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/runtime/Backend.h"
#include "engine/tasks/FrameScheduler.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class AudioSource;
class GraphicsDevice;

// One running game: it owns every engine service, makes them in one written order and ends them
// in the reverse order, and steps the frame loop (PlayerLoop says in which order the services run
// in a frame). The order (the members below, top to bottom):
//   1. the current slot, so every service can use the facades while it is made and ended;
//   2. the log sinks and the trace, so whatever is logged or traced while the rest is made and
//      ended still arrives;
//   3. the platform's hooks (the backend), then the plain state: time, screen, local time,
//      instance ids, random numbers, application, resource roots;
//   4. the registry (the game's content and its state for the run), input and script verbs,
//      the audio sources and the graphics device;
//   5. the scheduler and the tweens, then the hand-over queue and the ads, the world, the event
//      system and the script.
// Ending runs bottom up, after the destructor has first unloaded the scenes while every service
// is still there. The engine's static facades (Time::deltaTime, Input::GetKey, Screen::width,
// Debug::Log, SceneManager::LoadScene, Resources::Load, ...) reach the services through
// Runtime::Current(), the only "current" pointer of the engine. The binary makes one runtime;
// each test makes its own (see TestWorld). Only one exists at a time.
class Runtime {
public:
    struct Options {
        std::string applicationName;         // names the default data folder
        std::string dataDir;                 // empty: the default data folder
        std::vector<std::string> assetRoots; // folders that hold Resources/
        uint32_t randomSeed = 12345u;
        // The game log's sinks from the first line on, lines logged while the runtime is made
        // included (more: Debug::AddSink). With none, the log goes nowhere while the runtime runs.
        std::vector<LogSink*> logSinks;
        bool trace = false;                                // trace lines on standard error (--trace)
        std::vector<std::string>* traceCapture = nullptr;  // tests: keep the trace lines here
    };

    // Throws std::logic_error while another runtime exists, and std::invalid_argument without an
    // application name or a data folder.
    Runtime(Options options, Backend& backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running runtime; throws std::logic_error, saying so, when there is none.
    static Runtime& Current();
    static bool HasCurrent();

    // The game's scenes, templates and start-up routines; the game fills it before Start.
    Registry& registry() { return registry_; }
    // The game's state for this run (set in the registry by the game), or null when it set none.
    GameState* gameState() const { return registry_.gameState(); }

    // Runs the registry's start-up routines (once per runtime) and builds the first scene.
    void Start(const std::string& firstScene);

    // One frame, in the order PlayerLoop gives (time, input, updates, tasks, tweens, destroys,
    // scene change, render, audio), with the backend's frame time.
    void Step();
    // Same with a given frame time (tests step in exact seconds).
    void Step(float unscaledDelta);

    bool CloseRequested() const;

    // Scripted input, played from the next frame on.
    void SetScript(ScriptRunner script) { script_ = std::move(script); }

    // --- the services, for the facades and for tests
    LogSinks& logSinks() { return logSinks_; }
    TraceState& trace() { return trace_; }
    Backend& backend() { return backend_; }
    TimeState& time() { return time_; }
    std::mt19937& random() { return random_; }
    ApplicationState& application() { return application_; }
    ScreenSize& screen() { return screen_; }
    const ScreenSize& screen() const { return screen_; }
    LocalTimeState& localTime() { return localTime_; }
    int64_t& nextInstanceId() { return nextInstanceId_; }
    std::vector<std::string>& resourceRoots() { return resourceRoots_; }
    InputState& input() { return input_; }
    std::unordered_map<std::string, ScriptRunner::Command>& scriptCommands() { return scriptCommands_; }
    std::vector<AudioSource*>& playingSources() { return playingSources_; }
    GraphicsDevice*& graphicsDevice() { return graphicsDevice_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    AdService& ads() { return ads_; }
    World& world() { return world_; }
    FrameScheduler& scheduler() { return scheduler_; }
    TweenRunner& tweens() { return tweens_; }
    EventSystem& events() { return events_; }
    ScriptRunner* script() { return script_ ? &*script_ : nullptr; }

private:
    // Makes this runtime the current one before any service is made, and ends that after the
    // last one has gone, so every service can use the facades while it is made and ended.
    struct CurrentSlot {
        explicit CurrentSlot(Runtime* runtime);
        ~CurrentSlot();
    };

    // Made top to bottom, ended bottom to top.
    CurrentSlot current_;
    LogSinks logSinks_;                   // the game log: made first, ended last, so every service can log
    TraceState trace_;                    // the engine trace, likewise
    Backend& backend_;                    // platform hooks: clock, input, window, renderer, audio, URLs, screenshots
    TimeState time_;                      // time
    ScreenSize screen_;                   // the screen: the backend's drawable size at this frame
    LocalTimeState localTime_;            // the local clock and locale (the user's unless a test fixed them)
    int64_t nextInstanceId_ = 1;          // the objects' instance ids
    std::mt19937 random_;                 // the game's random numbers
    ApplicationState application_;        // name, data folder, quit request; opens URLs through the backend
    std::vector<std::string> resourceRoots_;  // resource roots
    // The game's scenes, templates, start-up routines, and the game's slot: its state for the run,
    // which so ends after the world and the scheduler (a component's OnDestroy and a task ended
    // at shutdown may still read it).
    Registry registry_;
    InputState input_;                    // input
    std::unordered_map<std::string, ScriptRunner::Command> scriptCommands_;  // extra script verbs
    std::vector<AudioSource*> playingSources_;  // what the audio backend mixes
    GraphicsDevice* graphicsDevice_ = nullptr;  // the renderer drawing the frame
    // The scheduler and the tweens come before everything that may start, await or drop a task,
    // so that they end after all of it and free what is still suspended last.
    FrameScheduler scheduler_;            // the scheduler: task waits, every-frame streams, intervals
    TweenRunner tweens_;                  // tweens
    MainThreadDispatcher dispatcher_;     // work handed over from other threads
    AdService ads_{dispatcher_};          // before the world: the scenes' ad owners destroy their ads as they go
    World world_{registry_};              // the world: scenes and their objects
    EventSystem events_;                  // the event system: pointer events
    std::optional<ScriptRunner> script_;  // scripted input
    bool startupRan_ = false;
};

}  // namespace engine
