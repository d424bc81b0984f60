/*
 * Prints each entry as one prefixed line and flushes it.
 */
#include "engine/core/ConsoleLogSink.h"

#include <cstdio>
#include <string>

namespace engine {

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Info ? "info: " : level == LogLevel::Error ? "error: " : "exception: ";
    std::fwrite(prefix, 1, std::char_traits<char>::length(prefix), stdout);
    // Written by length, because a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace engine
