#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

// Where one runtime's game log goes: its sinks, in the order they were added. The runtime makes
// it first and ends it last, so what its services log while they are made and ended still arrives.
class LogSinks {
public:
    explicit LogSinks(std::vector<LogSink*> sinks) : sinks_(std::move(sinks)) {}

    void Add(LogSink* sink);
    void Remove(LogSink* sink);
    void Write(LogLevel level, std::string_view text) const;

    // The running runtime's (the runtime defines these). Current throws when there is none.
    static LogSinks& Current();
    static LogSinks* TryCurrent();

private:
    std::vector<LogSink*> sinks_;
};

}  // namespace engine
