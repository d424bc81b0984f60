#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error, Exception };

// Where game log entries go. The console sink is installed by the binary, a capture sink by tests.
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

// The game log. Engine-internal tracing never goes here (see Trace).
class Debug {
public:
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
