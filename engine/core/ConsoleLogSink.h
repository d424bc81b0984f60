#pragma once
#include <string_view>

#include "engine/core/LogSink.h"

namespace engine {

// Writes "info: TEXT", "error: TEXT", "exception: TEXT" lines to standard output.
class ConsoleLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

}  // namespace engine
