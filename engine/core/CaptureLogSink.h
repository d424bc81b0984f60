/*
 * Stores log entries in arrival order in a public list that tests can read directly.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

// Keeps every entry, for tests.
class CaptureLogSink final : public LogSink {
public:
    struct Entry {
        LogLevel level;
        // An owned copy, since the view passed to Write may not outlive the call.
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override { entries.push_back({level, std::string(text)}); }
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    std::vector<Entry> entries;
};

}  // namespace engine
