#pragma once
#include <string>

namespace engine {

// Carried by the failed-to-load and failed-to-show events.
struct AdError {
    std::string Message;
};

// Carried by a rewarded ad's earned-reward event.
struct Reward {
    std::string Type;
    double Amount = 0.0;
};

}  // namespace engine
