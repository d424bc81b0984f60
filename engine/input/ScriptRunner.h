#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/ScriptParser.h"

namespace engine {

// Plays a script of input commands, one a line ('#' starts a comment), for automated play:
//   wait N · click NAME · hover NAME · unhover NAME · key K · wheel X · drag DX DY N · ad MODE · quit
// Each frame it runs commands until a wait (or a drag) takes frames. Lines are checked when the
// script is read: a bad one is logged as an error with its line number and skipped, so one typo
// does not stop a long run. A command that cannot be carried out when it runs (no such object) is
// logged the same way.
class ScriptRunner {
public:
    using Command = std::function<void(const std::vector<std::string>& args)>;

    // Throws when the file cannot be read.
    static ScriptRunner FromFile(const std::string& path);
    static ScriptRunner FromText(const std::string& text, std::string name = "script");

    // Extra commands (the advertising simulator registers "ad"). Register them before reading a
    // script that uses them.
    static void RegisterCommand(const std::string& verb, Command command);

    // Called once per frame in the input phase, before pointer events are processed.
    void RunFrame();
    bool finished() const { return next_ >= commands_.size() && waitFrames_ == 0 && dragFrames_ == 0; }

private:
    void Execute(const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& why) const;
    static std::unordered_map<std::string, Command>& Commands();  // the running runtime's (it defines this)

    std::string name_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    long dragFrames_ = 0;
    float dragX_ = 0, dragY_ = 0;
    std::vector<std::string> keysToRelease_;  // every key of the frame goes up in the next
    bool releaseButton_ = false;
};

}  // namespace engine
