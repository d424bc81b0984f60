#pragma once
#include <functional>

namespace engine {

// What the SDK's initialisation reports. The stand-in is always ready.
struct InitializationStatus {};

// The advertising SDK's entry point, as the game calls it.
class MobileAds {
public:
    // Starts the SDK; the callback runs on the main thread, from the frame loop, once it is ready.
    // Ads may be created and loaded before that.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
};

}  // namespace engine
