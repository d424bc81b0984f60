#pragma once
#include <cstdint>

#include "engine/rx/Observable.h"

namespace engine {

// A timer on the main thread: raises 0, 1, 2, ... every `milliseconds` of unscaled time
// (Time::unscaledTime), in FrameScheduler::Tick. The first value comes one period after the
// subscription; a frame longer than a period raises every period it covered. Throws
// std::invalid_argument for a period of zero or less.
Observable<int64_t> Interval(int milliseconds);

}  // namespace engine
