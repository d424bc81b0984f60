#include "engine/core/Debug.h"

#include "engine/core/ConsoleLogSink.h"
#include "engine/core/LogSinks.h"

namespace engine {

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
