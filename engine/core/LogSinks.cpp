/*
 * Passes each entry to the sinks in order, without owning them.
 */
#include "engine/core/LogSinks.h"

#include <algorithm>

#include "engine/core/LogSink.h"

namespace engine {

void LogSinks::Add(LogSink* sink) {
    if (sink != nullptr) sinks_.push_back(sink);
}

// Takes out every occurrence, should a sink have been added twice.
void LogSinks::Remove(LogSink* sink) { sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end()); }

void LogSinks::Write(LogLevel level, std::string_view text) const {
    for (LogSink* sink : sinks_) sink->Write(level, text);
}

}  // namespace engine
