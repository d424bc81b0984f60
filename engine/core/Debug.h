#pragma once
#include <exception>
#include <string_view>

#include "engine/core/LogSink.h"

namespace engine {

// The game log, written to the running runtime's sinks (see LogSinks); with no runtime, to
// standard output as the console sink writes it. Engine-internal tracing never goes here (see Trace).
class Debug {
public:
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);

    // The running runtime's sinks: adding throws when there is none; removing then does nothing.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
