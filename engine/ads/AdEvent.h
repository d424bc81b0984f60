#pragma once
#include <cstdint>

namespace engine {

// What an ad reports back, asynchronously, after a load or a show.
enum class AdEvent : uint8_t { Loaded, FailedToLoad, Opening, FailedToShow, Reward, Closed };

// The event's name in trace lines ("loaded", "failed-to-load", ...).
const char* AdEventName(AdEvent event);

}  // namespace engine
