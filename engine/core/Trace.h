#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What one runtime does with trace lines.
struct TraceState {
    bool enabled = false;                          // "trace: ..." lines on standard error (--trace)
    std::vector<std::string>* capture = nullptr;   // tests keep the lines here, without the prefix

    // The running runtime's (the runtime defines these). Current throws when there is none.
    static TraceState& Current();
    static TraceState* TryCurrent();
};

// Engine trace for testers looking from outside: "trace: ..." lines on standard error when enabled
// (--trace), and optionally captured for tests. Never part of the game log. Tracing is opt-in and
// belongs to a runtime: with none running, a line is dropped.
class Trace {
public:
    static bool Enabled();
    static void Line(std::string_view text);

    // The running runtime's; both throw when there is none.
    static void SetEnabled(bool on);
    // Pass nullptr to stop capturing.
    static void SetCapture(std::vector<std::string>* capture);
};

}  // namespace engine
