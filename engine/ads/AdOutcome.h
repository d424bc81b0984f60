#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the advertising stand-in does with a request: fill (loads, shows for its full time, pays a
// rewarded ad's reward), nofill (the load fails), failshow (loads, then cannot be shown) and
// closeearly (shows, then is closed after 1 s, before any reward).
enum class AdOutcome : uint8_t { Fill, NoFill, FailShow, CloseEarly };

// "fill", "nofill", "failshow" or "closeearly"; throws std::invalid_argument naming the text otherwise.
AdOutcome ParseAdOutcome(const std::string& text);

}  // namespace engine
