#pragma once
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error, Exception };

// Where game log entries go. The binary gives its runtime a console sink, tests a capture sink.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

}  // namespace engine
