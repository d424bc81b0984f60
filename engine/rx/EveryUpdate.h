#pragma once
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace engine {

class Component;

// A value every frame, in FrameScheduler::Tick, for as long as `component` lives: the stream
// completes when the component (or its game object) is destroyed. A component already gone gives
// a stream that completes at once. Throws std::invalid_argument for null.
Observable<Unit> EveryUpdate(Component* component);

}  // namespace engine
