#include "engine/core/Trace.h"

#include <cstdio>

namespace engine {

void Trace::Line(std::string_view text) {
    if (capture_ != nullptr) capture_->emplace_back(text);
    if (!enabled_) return;
    std::fputs("trace: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace engine
