#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/MainThreadDispatcher.h"
#include "engine/core/Backends.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/tasks/FrameScheduler.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

// Everything one running game needs, owned in one place and torn down in reverse order.
// The binary makes one; each test makes its own (see TestWorld).
class Runtime {
public:
    struct Options {
        std::string dataDir;                 // empty: the default data folder
        std::vector<std::string> assetRoots; // folders that hold Resources/
        uint32_t randomSeed = 12345u;
    };

    Runtime(Options options, WindowBackend& window, RenderBackend& render, AudioBackend& audio);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return world_; }
    // The game's scenes, templates and start-up routines; the game fills it before Start.
    Registry& registry() { return registry_; }

    // Runs the registry's start-up routines (once per runtime) and builds the first scene.
    void Start(const std::string& firstScene);

    // One frame, in this order:
    //   time → input and pointer events → work handed over from other threads → pending Starts → Updates → frame scheduler (every-frame
    //   streams, timers, task resumptions) → tweens → LateUpdates → deferred destroys →
    //   pending scene load → render → audio.
    void Step();
    // Same with a given frame time (tests step in exact seconds).
    void Step(float unscaledDelta);

    bool CloseRequested() const;

    // Scripted input, played from the next frame on.
    void SetScript(ScriptRunner script) { script_ = std::move(script); }

    AdService& ads() { return ads_; }

private:
    WindowBackend& window_;
    RenderBackend& render_;
    AudioBackend& audio_;
    Registry registry_;
    MainThreadDispatcher dispatcher_;
    AdService ads_{dispatcher_};  // before the world: the scenes' ad owners destroy their ads as they go
    World world_{registry_};
    FrameScheduler scheduler_;
    TweenRunner tweens_;
    EventSystem events_;
    std::optional<ScriptRunner> script_;
    bool startupRan_ = false;
};

}  // namespace engine
