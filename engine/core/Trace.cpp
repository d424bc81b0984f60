/*
 * Sends each line to the capture list, to standard error, or to both, as two independent switches
 * in the running runtime's state decide.
 */
#include "engine/core/Trace.h"

#include <cstdio>

namespace engine {

bool Trace::Enabled() {
    const TraceState* state = TraceState::TryCurrent();
    return state != nullptr && (state->enabled || state->capture != nullptr);
}

void Trace::Line(std::string_view text) {
    const TraceState* state = TraceState::TryCurrent();
    if (state == nullptr) return;
    // Comes before the enabled test, so capturing works with the standard error output switched
    // off.
    if (state->capture != nullptr) state->capture->emplace_back(text);
    if (!state->enabled) return;
    std::fputs("trace: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

void Trace::SetEnabled(bool on) { TraceState::Current().enabled = on; }

void Trace::SetCapture(std::vector<std::string>* capture) { TraceState::Current().capture = capture; }

}  // namespace engine
