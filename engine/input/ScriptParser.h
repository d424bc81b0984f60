#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One checked line of an input script.
struct ScriptCommand {
    enum class Verb { Wait, Click, Hover, Unhover, Look, Key, Wheel, Drag, Quit, Extra };
    int line = 0;
    Verb verb = Verb::Wait;
    std::string name;               // object name (click, hover, unhover, look), key (key), verb (extra)
    std::vector<std::string> args;  // arguments of an extra command, checked by that command
    long frames = 0;                // wait, drag
    float x = 0.0f, y = 0.0f;       // wheel (x), drag (x, y)
};

// Turns script text into commands, one a line ('#' starts a comment). A line that cannot be
// carried out (unknown command, missing word, a key not in KeyNames, a number that is not finite
// or out of the float range) is left out
// and described in `errors` as "NAME:LINE: what is wrong", so a player finds it before it runs.
class ScriptParser {
public:
    // Says whether a verb beyond the built-in ones is known (the runner's registered commands).
    using ExtraVerbs = std::function<bool(const std::string& verb)>;

    static std::vector<ScriptCommand> Parse(const std::string& text, const std::string& name,
                                            const ExtraVerbs& extraVerbs, std::vector<std::string>& errors);
};

}  // namespace engine
