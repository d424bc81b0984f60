/*
 * Checks in which frame each script command takes effect, when a script counts as finished, and
 * how errors reach the log. A component in the scene records the input it sees in its own Update,
 * so timing is judged from where game code stands. Most tests hand the script to the runtime and
 * step it; one calls RunFrame by itself to look between frames. The rest covers commands
 * registered by name, hovering, and scripts read from files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerTrigger.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::ScriptRunner;

// Writes down, every frame, what the player does in that frame as game code sees it.
class Watcher : public engine::Component {
public:
    std::vector<std::string> frames;

protected:
    void Update() override {
        // An entry is added even when nothing happened, so the index in `frames` is the frame
        // number. Keys are written in the order A, B whatever order the script pressed them in,
        // and each word ends with a space that the expected strings must repeat.
        std::string seen;
        for (const char* key : {"A", "B"}) {
            if (Input::GetKeyDown(key)) seen += std::string(key) + " down ";
            if (Input::GetKey(key)) seen += std::string(key) + " held ";
        }
        // std::to_string writes six decimals, so a turn of 1.5 is recorded as "wheel 1.500000 ".
        if (const float wheel = Input::GetAxis("Mouse ScrollWheel"); wheel != 0.0f) seen += "wheel " + std::to_string(wheel) + " ";
        frames.push_back(seen);
    }
};

class ScriptRunnerTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([this] { watcher = GameObject::Create("Watcher")->AddComponent<Watcher>(); });
    }
    // Plays the script for `frames` frames and gives what each of them saw.
    std::vector<std::string> Play(const std::string& script, int frames) {
        runtime->SetScript(ScriptRunner::FromText(script));
        Step(frames);
        // Returns everything recorded so far, not just this run; a test that plays more than once
        // must clear the list in between.
        return watcher->frames;
    }
    Watcher* watcher = nullptr;
};

TEST_F(ScriptRunnerTest, AKeyGoesDownInItsFrameAndUpInTheNext) {
    EXPECT_EQ(Play("key A\nwait 2", 3), (std::vector<std::string>{"A down A held ", "", ""}));
}

TEST_F(ScriptRunnerTest, EveryKeyOfOneFrameIsLetGoInTheNext) {
    // Unlike a click, a key does not use up its frame, so both keys go down together.
    EXPECT_EQ(Play("key A\nkey B\nwait 2", 3), (std::vector<std::string>{"A down A held B down B held ", "", ""}));
}

TEST_F(ScriptRunnerTest, TheWheelTurnsForItsFrameOnlyAndTurnsOfOneFrameAddUp) {
    // Frame 0 adds 0.5 and 1, `wait 1` lets frame 1 pass, and frame 2 gets -2. The turn is back to
    // zero in the frame after each.
    EXPECT_EQ(Play("wheel 0.5\nwheel 1\nwait 1\nwheel -2", 4),
              (std::vector<std::string>{"wheel 1.500000 ", "", "wheel -2.000000 ", ""}));
}

TEST_F(ScriptRunnerTest, AWaitOfNFramesLetsNWholeFramesPassBeforeTheNextCommand) {
    struct Case {
        int frames;
        int keyFrame;  // the frame (from 0) in which the key after the wait goes down
    };
    // The wait is read in frame 0 and frames 1 to N pass, so the key comes in frame N + 1: 2 for
    // `wait 1`, 4 for `wait 3`. `wait 0` holds nothing up and the key stays in frame 0.
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{3, 4}}) {
        watcher->frames.clear();
        // Six frames reach past the latest expected key, in frame 4, and the loop checks that no
        // other frame shows one.
        const auto seen = Play("wait " + std::to_string(c.frames) + "\nkey A\nwait 1", 6);
        for (int frame = 0; frame < 6; ++frame)
            EXPECT_EQ(seen[static_cast<size_t>(frame)] == "A down A held ", frame == c.keyFrame)
                << "wait " << c.frames << ", frame " << frame;
    }
}

TEST_F(ScriptRunnerTest, ItIsFinishedOnceTheLastCommandHasRunAndTheLastWaitHasPassed) {
    ScriptRunner script = ScriptRunner::FromText("key A\nwait 2");
    std::vector<bool> finished;
    for (int frame = 0; frame < 4; ++frame) {
        // Asked before each RunFrame: the key and the wait are read in frame 0, frames 1 and 2
        // pass, and the script is finished before frame 3.
        finished.push_back(script.finished());
        script.RunFrame();
    }
    EXPECT_EQ(finished, (std::vector<bool>{false, false, false, true}));
    // With no commands at all it is finished before it has run a frame.
    EXPECT_TRUE(ScriptRunner::FromText("# only a comment\n").finished());
}

TEST_F(ScriptRunnerTest, ARegisteredCommandGetsItsWordsAndItsFailureIsLoggedWithTheLineWhileTheScriptGoesOn) {
    std::vector<std::vector<std::string>> calls;
    // Must come before the script is read, as the verb is looked up then. The handler gets the
    // words after the verb, and the text of what it throws is logged behind the script's name and
    // line.
    ScriptRunner::RegisterCommand("say", [&](const std::vector<std::string>& args) {
        if (args.empty()) throw std::invalid_argument("say needs words");
        calls.push_back(args);
    });
    // All three lines run in a single frame, so the key after the failed line still goes down in
    // it.
    Play("say hello there\nsay\nkey A", 1);
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"hello", "there"}}));
    EXPECT_TRUE(log.Contains("script:2: say needs words"));
    EXPECT_EQ(watcher->frames.front(), "A down A held ");
}

TEST_F(ScriptRunnerTest, ACommandRegisteredAfterTheScriptWasReadIsUnknownToIt) {
    ScriptRunner early = ScriptRunner::FromText("late 1");
    int calls = 0;
    ScriptRunner::RegisterCommand("late", [&](const std::vector<std::string>&) { ++calls; });
    // The line was already refused when the text was read, so the later registration does not
    // bring it back.
    runtime->SetScript(std::move(early));
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("script:1: unknown command \"late\""));
}

TEST_F(ScriptRunnerTest, HoverPutsThePointerOnTheObjectUnhoverTakesItOffTheScreenAndAnInactiveOneIsNotFound) {
    std::vector<std::string> events;
    BuildScene([&] {
        GameObject::Create("Camera")->AddComponent<engine::Camera>()->isMain = true;
        GameObject* lamp = GameObject::Create("Lamp");
        // One unit to the right at eye height, so on the screen it lies right of the centre and
        // level with it.
        lamp->transform()->localPosition = engine::Vector3(1, 0, 5);
        lamp->AddComponent<engine::BoxCollider>();
        auto* trigger = lamp->AddComponent<engine::PointerTrigger>();
        trigger->onPointerEnter.Connect([&](const engine::PointerEventData&) { events.push_back("enter"); });
        trigger->onPointerExit.Connect([&](const engine::PointerEventData&) { events.push_back("exit"); });
        GameObject::Create("Hidden")->SetActive(false);
        GameObject::Create("Behind", nullptr)->transform()->localPosition = engine::Vector3(0, 0, -5);
    });
    // The hover runs in frame 1, the unhover in frame 3, and the last two lines share frame 5,
    // since a click that finds no object does not use up its frame. The steps of 1, 2 and 2 frames
    // below stop at those points.
    runtime->SetScript(ScriptRunner::FromText("hover Lamp\nwait 1\nunhover Lamp\nwait 1\nclick Hidden\nhover Behind"));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter"}));
    const engine::Vector2 onLamp = Input::mousePosition();
    EXPECT_GT(onLamp.x, 960.0f);  // right of the centre, where the lamp shows
    EXPECT_NEAR(onLamp.y, 540.0f, 0.5f);
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_LT(Input::mousePosition().x, 0.0f);
    Step(2);
    EXPECT_TRUE(log.Contains("script:5: no active object named \"Hidden\""));
    EXPECT_TRUE(log.Contains("script:6: hover Behind: Behind is not on screen"));
}

TEST_F(ScriptRunnerTest, AScriptFileIsReadWithItsNameInEachErrorAndAMissingOneThrowsNamingIt) {
    const std::string file = (dataDir / "play.script").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read.
    std::ofstream(file) << "wait 1\nwait x\n";
    // The result is dropped on purpose: a bad line is logged while the file is read, without
    // running a frame.
    ScriptRunner::FromFile(file);
    EXPECT_TRUE(log.Contains(file + ":2: wait needs a frame count of 0 or more, not \"x\""));
    const std::string missing = (dataDir / "missing.script").string();
    try {
        ScriptRunner::FromFile(missing);
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test by itself.
        FAIL() << "a missing script was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

}  // namespace
