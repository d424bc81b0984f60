#include "engine/runtime/Runtime.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Trace.h"
#include "engine/runtime/PlayerLoop.h"

namespace engine {

namespace {
// The one "current" pointer of the engine; the facades reach every service through it.
Runtime* current = nullptr;

Runtime::Options Checked(Runtime::Options options) {
    if (options.applicationName.empty() && options.dataDir.empty()) {
        throw std::invalid_argument("Runtime: give the application name (it names the data folder) or a data folder");
    }
    return options;
}
}  // namespace

Runtime::CurrentSlot::CurrentSlot(Runtime* runtime) {
    if (current != nullptr) throw std::logic_error("only one engine runtime may exist at a time; end the first one before making another");
    current = runtime;
}

Runtime::CurrentSlot::~CurrentSlot() { current = nullptr; }

Runtime& Runtime::Current() {
    if (current == nullptr) throw std::logic_error("no engine runtime: make an engine::Runtime before using the engine");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

Runtime::Runtime(Options options, Backend& backend)
    : current_(this),
      logSinks_(options.logSinks),
      trace_{options.trace, options.traceCapture},
      backend_(backend),
      screen_(backend.screenSize()),
      random_(options.randomSeed) {
    options = Checked(std::move(options));
    application_.name = std::move(options.applicationName);
    application_.dataPath = options.dataDir;  // empty: the default folder, made on first use
    application_.urlOpener = [this](const std::string& url) { backend_.OpenURL(url); };
    resourceRoots_ = std::move(options.assetRoots);
    playingSources_.reserve(32);
}

Runtime::~Runtime() {
    // Scenes go first, while every service is still there (their OnDestroy may use any of them);
    // then the members end in reverse order: the suspended tasks with the scheduler, and so on.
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

void Runtime::Step() { Step(backend_.NextFrameDelta()); }

void Runtime::Step(float unscaledDelta) { PlayerLoop::Step(*this, unscaledDelta); }

bool Runtime::CloseRequested() const { return backend_.CloseRequested() || application_.quitRequested; }

}  // namespace engine
