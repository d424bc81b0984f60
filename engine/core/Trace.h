#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Engine trace for testers looking from outside: "trace: ..." lines on standard error when enabled
// (--trace), and optionally captured for tests. Never part of the game log.
class Trace {
public:
    static void SetEnabled(bool on) { enabled_ = on; }
    static bool Enabled() { return enabled_ || capture_ != nullptr; }
    // Tests may capture lines (without the "trace: " prefix); pass nullptr to stop.
    static void SetCapture(std::vector<std::string>* capture) { capture_ = capture; }
    static void Line(std::string_view text);

private:
    static inline bool enabled_ = false;
    static inline std::vector<std::string>* capture_ = nullptr;
};

}  // namespace engine
