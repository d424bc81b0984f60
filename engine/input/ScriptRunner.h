#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Plays a script of input commands, one a line ('#' starts a comment), for automated play:
//   wait N · click NAME · hover NAME · unhover NAME · key K · wheel X · drag DX DY N · ad MODE · quit
// Each frame it runs commands until a wait (or a drag) takes frames. A line it cannot carry out is
// logged as an error with its line number and skipped, so one typo does not stop a long run.
class ScriptRunner {
public:
    using Command = std::function<void(const std::vector<std::string>& args)>;

    // Throws when the file cannot be read.
    static ScriptRunner FromFile(const std::string& path);
    static ScriptRunner FromText(const std::string& text, std::string name = "script");

    // Extra commands (the advertising simulator registers "ad").
    static void RegisterCommand(const std::string& verb, Command command);

    // Called once per frame in the input phase, before pointer events are processed.
    void RunFrame();
    bool finished() const { return next_ >= lines_.size() && waitFrames_ == 0 && dragFrames_ == 0; }

private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };
    void Execute(const Line& line);
    void Fail(const Line& line, const std::string& why) const;
    static std::unordered_map<std::string, Command>& Commands();

    std::string name_;
    std::vector<Line> lines_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    long dragFrames_ = 0;
    float dragX_ = 0, dragY_ = 0;
    std::string keyToRelease_;
    bool releaseButton_ = false;
};

}  // namespace engine
