/*
 * Searches the captured entries by text or by level.
 */
#include "engine/core/CaptureLogSink.h"

#include <algorithm>

namespace engine {

bool CaptureLogSink::Contains(std::string_view text) const {
    // Case-sensitive substring match; an empty text matches as soon as there is one entry.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.text.find(text) != std::string::npos; });
}

int CaptureLogSink::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.level == level; }));
}

}  // namespace engine
