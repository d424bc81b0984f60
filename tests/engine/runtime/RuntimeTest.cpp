/*
 * Follows a runtime from its making to its shutdown: one exists at a time, it starts scenes, runs
 * a frame's steps in a fixed order, and keeps its services usable while the last scene ends.
 * Probes in the scene and a journalling platform report through Note() into one list, and tests
 * compare that list with the order they expect. Note() finds the list through a file-wide pointer,
 * which the fixture sets after the base set-up and clears after the base teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerTrigger.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Time;

// Where the probes of one test write what they see, in order.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& what) {
    // Without a list the note is dropped, so probes may run while no test is listening.
    if (journal != nullptr) journal->push_back(what);
}

// A platform that notes each call the frame loop makes of it.
class JournalBackend final : public engine::Backend {
public:
    bool closeRequested = false;
    bool pressOnNextPoll = false;

    // A constant, so that a frame does not depend on the real time between steps.
    float NextFrameDelta() override { return 0.25f; }
    void PollEvents() override {
        // The frame number shows that the clock has already advanced when events are polled: the
        // first frame polls as 1, not 0.
        Note("poll at frame " + std::to_string(static_cast<int64_t>(Time::frameCount)));
        // Pressed from inside the poll, as a window would do it, so the pointer step of the same
        // frame already sees it.
        if (pressOnNextPoll) engine::Input::SetMouseButton(0, true);
        // One request gives one press, however many frames follow.
        pressOnNextPoll = false;
    }
    bool CloseRequested() const override { return closeRequested; }
    engine::ScreenSize screenSize() const override { return {}; }
    void RenderFrame() override { Note("render"); }
    void Present() override { Note("present"); }
    void UpdateAudio(float) override { Note("audio"); }
    void OpenURL(const std::string& url) override { Note("open " + url); }
    void SaveScreenshot(const std::string&) override {}
};

// Notes its lifecycle steps; in its first Update it asks for its own end and for a scene change.
class Probe : public engine::Component {
protected:
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // Keeps the two requests below to the first Update, should the probe be updated again.
        if (updated_) return;
        updated_ = true;
        // Takes effect later in the frame, so it is fine to go on using members here. LateUpdate
        // still runs after this, and OnDestroy follows it.
        Destroy(this);
        // Also put off: the next scene is built only after this probe's OnDestroy.
        engine::SceneManager::LoadScene("Next");
    }
    void LateUpdate() override { Note("late update"); }
    void OnDestroy() override { Note("destroy"); }

private:
    bool updated_ = false;
};

// A main camera looking at a box in the middle of the view; a press on the box calls onPress.
void MakeBoxInView(std::function<void()> onPress) {
    GameObject::Create("Camera")->AddComponent<engine::Camera>()->isMain = true;
    GameObject* box = GameObject::Create("Box");
    // Straight ahead of the camera, so a pointer in the middle of the screen hits it.
    box->transform()->localPosition = engine::Vector3(0, 0, 5);
    box->AddComponent<engine::BoxCollider>();
    // The handler keeps its own copy of onPress, as it is called long after this function has
    // returned.
    box->AddComponent<engine::PointerTrigger>()->onPointerDown.Connect(
        [onPress](const engine::PointerEventData&) { onPress(); });
}

class RuntimeTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        journal = &notes;
    }
    void TearDown() override {
        // The base teardown goes first, so whatever is noted during it still reaches the list.
        TestWorld::TearDown();
        journal = nullptr;
    }
    // Sends the log and trace of a runtime made by a test to the fixture's own sinks, so checks on
    // log work for it as they do for the fixture's runtime.
    Runtime::Options Options() {
        Runtime::Options options;
        options.dataDir = dataDir.string();
        options.logSinks = {&log};
        options.traceCapture = &trace;
        return options;
    }
    // Ends the fixture's runtime and makes one on the journalling platform.
    void UseJournalBackend() {
        // The old runtime has to end first. Assigning the new one directly would construct it
        // while the old one still exists, which the engine refuses.
        runtime.reset();
        runtime = std::make_unique<Runtime>(Options(), platform);
    }

    JournalBackend platform;
    std::vector<std::string> notes;
};

TEST_F(RuntimeTest, OnlyOneRuntimeRunsAtATimeAndTheFirstGoesOnWhenASecondIsRefused) {
    Runtime* first = runtime.get();
    // Written as try and catch because the message is checked too, which EXPECT_THROW cannot do.
    try {
        Runtime second(Options(), *backend);
        FAIL() << "a second runtime was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "only one engine runtime may exist at a time; end the first one before making another");
    }
    EXPECT_EQ(&Runtime::Current(), first);
    // The refused attempt must leave the first runtime working, so it is made to run a frame.
    BuildScene([] {});
    Step();
    EXPECT_EQ(Time::frameCount, 1);

    runtime.reset();
    EXPECT_FALSE(Runtime::HasCurrent());
    runtime = std::make_unique<Runtime>(Options(), *backend);  // once the first has ended
    EXPECT_EQ(&Runtime::Current(), runtime.get());
    EXPECT_EQ(Time::frameCount, 0);  // a fresh clock
}

TEST_F(RuntimeTest, WithoutARuntimeTheEngineSaysWhatToDo) {
    runtime.reset();
    EXPECT_FALSE(Runtime::HasCurrent());
    try {
        Runtime::Current();
        FAIL() << "Current() gave a runtime";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no engine runtime: make an engine::Runtime before using the engine");
    }
    // The inner cast is what reads the clock, and the outer one drops the unused value.
    EXPECT_THROW(static_cast<void>(static_cast<float>(Time::deltaTime)), std::logic_error);
    EXPECT_THROW(engine::Input::GetKey("a"), std::logic_error);
}

TEST_F(RuntimeTest, ARuntimeNeedsAnApplicationNameOrADataFolderAndARefusedOneLeavesNoneBehind) {
    runtime.reset();
    Runtime::Options neither;
    // The braces end the object's scope inside the macro, so a runtime that was made by mistake
    // would be gone before the next check.
    EXPECT_THROW({ Runtime refused(neither, *backend); }, std::invalid_argument);
    EXPECT_FALSE(Runtime::HasCurrent());

    Runtime::Options named;
    named.applicationName = "someapp";
    // This runtime ends with its block, which frees the place for the one made below.
    EXPECT_NO_THROW({ Runtime byName(named, *backend); });

    Runtime::Options given = Options();
    given.assetRoots = {"/first", "/second"};
    runtime = std::make_unique<Runtime>(given, *backend);
    EXPECT_EQ(engine::Resources::roots(), (std::vector<std::string>{"/first", "/second"}));
}

// The middle routine throws, and the third must still run. The second Start builds its scene
// without running the routines again, so "first" and "third" appear once each, before both scenes.
TEST_F(RuntimeTest, StartUpRoutinesRunOnceInOrderAndAFailingOneIsLoggedWhileTheOthersStillRun) {
    runtime->registry().AddStartupRoutine([] { Note("first"); });
    runtime->registry().AddStartupRoutine([]() { throw std::runtime_error("start-up broke"); });
    runtime->registry().AddStartupRoutine([] { Note("third"); });
    runtime->registry().AddScene("One", [] { Note("built One"); });
    runtime->registry().AddScene("Two", [] { Note("built Two"); });
    runtime->Start("One");
    runtime->Start("Two");
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "third", "built One", "built Two"}));
    EXPECT_TRUE(log.Contains("start-up broke"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Two");
    EXPECT_THROW(runtime->Start("NoSuchScene"), std::invalid_argument);
}

// Each piece of the set-up triggers a different step of the frame, and one Step() then has to
// produce all the notes in the order of the expected list. A change to the order of the frame loop
// shows up here first.
TEST_F(RuntimeTest, AFrameRunsItsStepsInTheWrittenOrder) {
    // Comes before the scenes are added, since they go into the registry of the runtime that
    // exists at that moment.
    UseJournalBackend();
    runtime->registry().AddScene("First", [] {
        MakeBoxInView([] { Note("pointer"); });
        GameObject::Create("Probe")->AddComponent<Probe>();
    });
    runtime->registry().AddScene("Next", [] { Note("scene built"); });
    engine::ScriptRunner::RegisterCommand("note", [](const std::vector<std::string>& args) { Note("script " + args[0]); });
    runtime->Start("First");
    runtime->SetScript(engine::ScriptRunner::FromText("note input"));
    engine::Input::SetMousePosition(engine::Vector2(960, 540));  // on the box
    platform.pressOnNextPoll = true;
    // Queued before the frame, and run in it after the pointer and before any Start.
    runtime->dispatcher().Enqueue([] { Note("handed over"); });
    auto resumed = []() -> engine::Task<> {
        co_await engine::Yield();
        // Stands after the yield, so it marks the point where the frame resumes waiting tasks:
        // after Update and before the tweens.
        Note("task");
    };
    resumed().Forget();
    float value = 0.0f;
    // The setter only notes its call and leaves the value alone, as the test cares about when
    // tweens run and not what they write.
    engine::Tween::To([&] { return value; }, [](float) { Note("tween"); }, 1.0f, 10.0f);

    runtime->Step();
    // The probe asks for its end and for the next scene during "update", yet both happen after
    // "late update". They also come before "render", so the frame already draws the new scene.
    const std::vector<std::string> expected = {
        "poll at frame 1", "script input", "pointer", "handed over", "start", "update", "task", "tween",
        "late update",     "destroy",      "scene built", "render", "present", "audio"};
    EXPECT_EQ(notes, expected);
}

// With a scale of 0.5 and frames of 0.2 seconds, deltaTime is 0.1 and unscaledDeltaTime stays 0.2.
// After two frames the totals are 0.2 and 0.4.
TEST_F(RuntimeTest, TheClockAdvancesFirstWithTheGameTimeScaledAndTheRealTimeNot) {
    BuildScene([] {});
    Time::timeScale = 0.5f;
    runtime->Step(0.2f);
    runtime->Step(0.2f);
    EXPECT_EQ(Time::frameCount, 2);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_NEAR(Time::unscaledTime, 0.4, 1e-6);
    EXPECT_NEAR(Time::time, 0.2, 1e-6);
}

TEST_F(RuntimeTest, AFailingPointerHandlerIsLoggedAndTheFrameGoesOn) {
    UseJournalBackend();
    runtime->registry().AddScene("First", [] { MakeBoxInView([] { throw std::runtime_error("handler broke"); }); });
    runtime->Start("First");
    engine::Input::SetMousePosition(engine::Vector2(960, 540));
    platform.pressOnNextPoll = true;
    runtime->Step();
    EXPECT_TRUE(log.Contains("handler broke"));
    // Audio is the last step of a frame, so its note at the end shows that the frame ran through
    // after the handler failed.
    EXPECT_EQ(notes.back(), "audio");
}

TEST_F(RuntimeTest, TheRuntimeIsAskedToCloseByItsPlatformOrByTheGame) {
    UseJournalBackend();
    EXPECT_FALSE(runtime->CloseRequested());
    platform.closeRequested = true;
    EXPECT_TRUE(runtime->CloseRequested());
    // The platform's wish is asked for each time and not remembered, so the answer goes back to
    // false and only the script can turn it true below.
    platform.closeRequested = false;
    runtime->registry().AddScene("First", [] {});
    runtime->Start("First");
    runtime->SetScript(engine::ScriptRunner::FromText("quit"));
    EXPECT_FALSE(runtime->CloseRequested());  // a script plays from the next frame on
    runtime->Step();
    EXPECT_TRUE(runtime->CloseRequested());
}

TEST_F(RuntimeTest, AnAddressTheGameOpensGoesToThePlatform) {
    UseJournalBackend();
    engine::Application::OpenURL("https://example.org/privacy");
    EXPECT_EQ(notes, (std::vector<std::string>{"open https://example.org/privacy"}));
}

// At shutdown, reaches for the services as a manager's OnDestroy might.
class ShutdownProbe : public engine::Component {
protected:
    void OnDestroy() override {
        // An exception from any service becomes a note of its own, which would then stand in the
        // list where the test expects none.
        try {
            Note("frame " + std::to_string(static_cast<int64_t>(Time::frameCount)));
            Note(engine::Input::GetKey("a") ? "key held" : "key up");
            // This and the tween and dispatcher calls below leave no note. They only have to be
            // accepted without throwing while the runtime is ending.
            engine::Delay(1.0f).Forget();
            float value = 0.0f;
            // Captures the value by copy, because the local is gone once OnDestroy returns.
            engine::Tween::To([value] { return value; }, [](float) {}, 1.0f, 1.0f);
            engine::MainThreadDispatcher::Current().Enqueue([] {});
            Note(engine::Resources::Load<engine::TextAsset>("Nothing") == nullptr ? "no resource" : "resource");
        } catch (const std::exception& e) {
            Note(std::string("failed: ") + e.what());
        }
    }
};

// Ending the runtime destroys the scene, and the probe then uses the clock, input, tasks, tweens,
// the dispatcher and resources. The notes show that these still hold their last state and have not
// been reset: three frames run and the key still down.
TEST_F(RuntimeTest, AtShutdownTheScenesOnDestroyStillReachesEveryService) {
    BuildScene([] { GameObject::Create("Manager")->AddComponent<ShutdownProbe>(); });
    Step(3);
    // Set after the last frame, so the probe is the first to read it.
    engine::Input::SetKey("a", true);
    runtime.reset();
    EXPECT_EQ(notes, (std::vector<std::string>{"frame 3", "key held", "no resource"}));
    EXPECT_FALSE(Runtime::HasCurrent());
}

}  // namespace
