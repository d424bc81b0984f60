// The engine's static facades reach the running runtime's services here, through the one
// Runtime::Current(). Each module declares its accessor; the runtime, which owns the service,
// defines it, so no module below the runtime needs to know it.
#include "engine/ads/AdService.h"
#include "engine/ads/MainThreadDispatcher.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/LocalTime.h"
#include "engine/core/LogSinks.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/FrameScheduler.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

// Throws std::logic_error when no runtime exists, as does every accessor here that goes straight
// to Runtime::Current().
LogSinks& LogSinks::Current() { return Runtime::Current().logSinks(); }
// Gives null instead of throwing, for callers that may run before a runtime is made or after it
// has ended.
LogSinks* LogSinks::TryCurrent() { return Runtime::HasCurrent() ? &Runtime::Current().logSinks() : nullptr; }
TraceState& TraceState::Current() { return Runtime::Current().trace(); }
TraceState* TraceState::TryCurrent() { return Runtime::HasCurrent() ? &Runtime::Current().trace() : nullptr; }

// This is the live state, not a snapshot: PlayerLoop::Step rewrites it at the start of each frame.
TimeState& TimeState::Current() { return Runtime::Current().time(); }
// One generator, seeded from Options::randomSeed, serves all callers, so each draw shifts the
// sequence the others see.
std::mt19937& Random::Engine() { return Runtime::Current().random(); }
// The size is refreshed right after the backend's PollEvents, so a resize shows from that point of
// the frame on.
const ScreenSize& Screen::size() { return Runtime::Current().screen(); }
// The caller gets the counter itself and can advance it; it belongs to the runtime, so a new
// runtime starts again at 1.
int64_t& Object::NextInstanceId() { return Runtime::Current().nextInstanceId(); }
LocalTimeState& LocalTimeState::Current() { return Runtime::Current().localTime(); }
LocalTimeState* LocalTimeState::TryCurrent() { return Runtime::HasCurrent() ? &Runtime::Current().localTime() : nullptr; }
ApplicationState& ApplicationState::Current() { return Runtime::Current().application(); }
World& World::Current() { return Runtime::Current().world(); }
// Answers for the runtime, not the world: the current slot is taken before the world member is
// made, so this is already true while earlier services are built.
bool World::HasCurrent() { return Runtime::HasCurrent(); }

InputState& InputState::Current() { return Runtime::Current().input(); }
EventSystem& EventSystem::Current() { return Runtime::Current().events(); }
// The verbs are stored apart from the script, so they outlast a script replaced through SetScript.
std::unordered_map<std::string, ScriptRunner::Command>& ScriptRunner::Commands() {
    return Runtime::Current().scriptCommands();
}

std::vector<std::string>& Resources::Roots() { return Runtime::Current().resourceRoots(); }
// The list holds raw pointers and does not own its sources.
std::vector<AudioSource*>& AudioSource::Playing() { return Runtime::Current().playingSources(); }

void Graphics::SetDevice(GraphicsDevice* device) {
    // Without a runtime there is no slot to hold the device, so the call does nothing.
    if (Runtime::HasCurrent()) Runtime::Current().graphicsDevice() = device;
}
// Null has two causes: no runtime exists, or no device is set in it.
GraphicsDevice* Graphics::device() { return Runtime::HasCurrent() ? Runtime::Current().graphicsDevice() : nullptr; }

FrameScheduler& FrameScheduler::Current() { return Runtime::Current().scheduler(); }
FrameScheduler* FrameScheduler::TryCurrent() { return Runtime::HasCurrent() ? &Runtime::Current().scheduler() : nullptr; }
TweenRunner& TweenRunner::Current() { return Runtime::Current().tweens(); }

MainThreadDispatcher& MainThreadDispatcher::Current() { return Runtime::Current().dispatcher(); }
AdService& AdService::Current() { return Runtime::Current().ads(); }

}  // namespace engine
