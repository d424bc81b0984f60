/*
 * Maps each ad event to the fixed text that trace lines print.
 */
#include "engine/ads/AdEvent.h"

namespace engine {

const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::FailedToLoad: return "failed-to-load";
        case AdEvent::Opening: return "opening";
        case AdEvent::FailedToShow: return "failed-to-show";
        case AdEvent::Reward: return "reward";
        case AdEvent::Closed: return "closed";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "unknown";
}

}  // namespace engine
