#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptParser.h"
#include "engine/math/Vector.h"

namespace engine {

// Plays a script of input commands, one a line ('#' starts a comment), for automated play:
//   wait N · click NAME · hover NAME · unhover NAME · look NAME · key K · wheel X · drag DX DY N ·
//   ad MODE · quit
// The pointer verbs work as a mouse does: click and hover put the pointer on the object (see
// PointerPlace) and the frame's pointer pass hits whatever is there, so what covers the object takes
// the press, and an error line names it. A click is a press and a release in one frame. The pointer
// stays where it was put; a drag starts there and moves it; unhover moves it off the screen; look
// drags the view, through the same path, until the object is near the centre of the screen (from
// the pointer's place, or from the first place where a press touches nothing).
// Each frame it runs commands until a wait (or a drag, or a look) takes frames. Lines are checked
// when the script is read: a bad one is logged as an error with its line number and skipped, so one
// typo does not stop a long run. A command that cannot be carried out when it runs (no such object,
// a press taken by something else) is logged the same way.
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
    bool finished() const {
        return next_ >= commands_.size() && waitFrames_ == 0 && dragFrames_ == 0 && !look_;
    }

    // Where unhover puts the pointer: outside the screen, over nothing.
    static constexpr float kOffScreen = -1.0f;
    // A look ends when the object's centre is within this many degrees of the view's centre...
    static constexpr float kLookNearDegrees = 1.0f;
    // ... or fails after this many frames.
    static constexpr int kLookMaxFrames = 600;

private:
    void Execute(const ScriptCommand& command);
    void Point(const ScriptCommand& command);  // click, hover
    void StartLook(const ScriptCommand& command);
    static Vector2 LookStart();  // where the look's drag presses
    bool HoldLook();  // one frame of the look; false once it has ended
    void EndLook(const std::string& why);
    void HoldDrag();
    void StepPointer() const;  // the drag's step of the frame before, once the pointer moves
    void ReleaseDrag();        // that last step, then the button goes up
    void Fail(const ScriptCommand& command, const std::string& why) const;
    static std::unordered_map<std::string, Command>& Commands();  // the running runtime's (it defines this)

    std::string name_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    long dragFrames_ = 0;
    float dragX_ = 0, dragY_ = 0;
    bool dragMoves_ = false;  // the pointer moves from the drag's second held frame on
    bool buttonEvent_ = false;  // this frame has had its press or release: a click waits for the next
    Ref<GameObject> look_;
    ScriptCommand lookCommand_;
    int lookFrames_ = 0;
    Quaternion lookLastTurn_ = Quaternion(1, 0, 0, 0);
    std::vector<std::string> keysToRelease_;  // every key of the frame goes up in the next
    bool releaseButton_ = false;
};

}  // namespace engine
