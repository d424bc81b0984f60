#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error, Exception };

// Where game log entries go. The binary gives its runtime a console sink, tests a capture sink.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Writes "info: TEXT", "error: TEXT", "exception: TEXT" lines to standard output.
class ConsoleLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

// Keeps every entry, for tests.
class CaptureLogSink final : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override { entries.push_back({level, std::string(text)}); }
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    std::vector<Entry> entries;
};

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
