#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/LogSinks.h"

namespace engine {

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Info ? "info: " : level == LogLevel::Error ? "error: " : "exception: ";
    std::fwrite(prefix, 1, std::char_traits<char>::length(prefix), stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool CaptureLogSink::Contains(std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.text.find(text) != std::string::npos; });
}

int CaptureLogSink::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.level == level; }));
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }
void Debug::LogException(const std::exception& e) { Write(LogLevel::Exception, e.what()); }

void Debug::LogException(std::exception_ptr e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

void Debug::AddSink(LogSink* sink) { LogSinks::Current().Add(sink); }

void Debug::RemoveSink(LogSink* sink) {
    if (LogSinks* sinks = LogSinks::TryCurrent()) sinks->Remove(sink);
}

void Debug::Write(LogLevel level, std::string_view text) {
    if (const LogSinks* sinks = LogSinks::TryCurrent()) {
        sinks->Write(level, text);
    } else {
        // Before the runtime exists and after it has ended nothing would take the line; it must
        // not be lost (a backend that fails to start says why), so it goes to the console.
        ConsoleLogSink().Write(level, text);
    }
}

}  // namespace engine
