// Feeds any text to the input-script parser. It never throws, and every command it keeps is one
// the runner can carry out: finite axis values and frame counts in their range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Verb = engine::ScriptCommand::Verb;
    std::vector<std::string> errors;
    const auto commands = engine::ScriptParser::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz",
                                                      [](const std::string& verb) { return verb == "ad"; }, errors);
    for (const auto& c : commands) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) __builtin_trap();
        if (c.verb == Verb::Wait && c.frames < 0) __builtin_trap();
        if (c.verb == Verb::Drag && c.frames < 1) __builtin_trap();
        if ((c.verb == Verb::Click || c.verb == Verb::Key) && c.name.empty()) __builtin_trap();
    }
    return 0;
}
