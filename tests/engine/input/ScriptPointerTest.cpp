/*
 * Plays short scripts against a small world of UI buttons and box colliders, and checks where the
 * pointer ends up, what received the press and what was logged. Each test builds its scene through
 * World(), then Play() hands a script to the runtime and steps frames. Handlers count into the
 * test's local variables, which the checks read afterwards. Frame counts matter throughout: a test
 * that steps one frame fewer or more would look at a different command of the script.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fps/FirstPersonController.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerPlace.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::CreateUIObject;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The cast is unchecked, so it may be used only on objects whose transform is a RectTransform;
// here these all come from CreateUIObject.
engine::RectTransform* Rect(GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// The scripts' pointer verbs press as a mouse does: the pointer goes to the object and the frame's
// pointer pass hits what is there. A rig with a gated look and a camera at the origin facing +Z.
class ScriptPointerTest : public qhtest::TestWorld {
protected:
    // This method and Button() share their names with engine types, so inside the fixture the
    // types are written with `engine::`. A higher `order` lies on top.
    GameObject* Canvas(const std::string& name, int order = 0) {
        GameObject* go = CreateUIObject(name);
        go->AddComponent<engine::Canvas>()->sortingOrder = order;
        Stretch(go);
        return go;
    }
    static void Stretch(GameObject* go) {
        // Anchors at opposite corners with no size of its own make the rectangle equal to its
        // parent's, whatever size that is.
        Rect(go)->anchorMin = Vector2(0, 0);
        Rect(go)->anchorMax = Vector2(1, 1);
        Rect(go)->sizeDelta = Vector2(0, 0);
    }
    // A 200x100 button at `position` from the canvas centre that counts its clicks.
    engine::Button* Button(GameObject* canvas, const std::string& name, Vector2 position, int& clicks) {
        GameObject* go = CreateUIObject(name, canvas->transform());
        Rect(go)->sizeDelta = Vector2(200, 100);
        Rect(go)->anchoredPosition = position;
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        // The handler keeps a reference to the caller's counter, so the counter must live as long
        // as clicks can arrive.
        button->onClick.Connect([&clicks] { ++clicks; });
        return button;
    }
    GameObject* Box(const std::string& name, Vector3 at, Vector3 size = Vector3(1.0f)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->localPosition = at;
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    // Counts the presses that reach the object.
    static void CountPresses(GameObject* go, int& presses) {
        go->AddComponent<engine::PointerTrigger>()->onPointerDown.Connect(
            [&presses](const engine::PointerEventData&) { ++presses; });
    }
    // The rig and camera are made before the test's own content. The camera is a child of the rig,
    // which carries the look, and is marked main.
    void World(const std::function<void()>& content) {
        BuildScene([this, content] {
            rig = GameObject::Create("Rig");
            look = rig->AddComponent<engine::FirstPersonController>();
            // The gate reads `lookAllowed` at each call, so a test can refuse drags in the middle
            // of a run by changing the flag.
            look->clickGate = [this](const Vector3&) { return lookAllowed; };
            camera = GameObject::Create("Camera", rig->transform())->AddComponent<engine::Camera>();
            camera->isMain = true;
            content();
        });
    }
    int Errors() const { return log.Count(engine::LogLevel::Error); }
    // Only the script is replaced. The scene, the pointer and the log carry over from an earlier
    // Play() in the same test, while line numbers in messages start again at 1.
    void Play(const std::string& script, int frames) {
        runtime->SetScript(engine::ScriptRunner::FromText(script));
        Step(frames);
    }

    // Null until World() has built the scene.
    GameObject* rig = nullptr;
    engine::FirstPersonController* look = nullptr;
    engine::Camera* camera = nullptr;
    bool lookAllowed = true;
};

TEST_F(ScriptPointerTest, AClickGoesToTheButtonsCentreAndThePointerStaysThere) {
    int clicks = 0;
    World([&] { Button(Canvas("Hud"), "MapButton", Vector2(700, 400), clicks); });
    Play("click MapButton", 1);
    EXPECT_EQ(clicks, 1);
    // The screen's centre is (960, 540), so a button offset by (700, 400) has its centre at (1660,
    // 940).
    EXPECT_EQ(engine::Input::mousePosition(), Vector2(960 + 700, 540 + 400));
    Step(3);
    EXPECT_EQ(engine::Input::mousePosition(), Vector2(960 + 700, 540 + 400));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ScriptPointerTest, APressUnderABlockerOrACoverLandsOnItAndOneErrorLineNamesIt) {
    int clicks = 0, presses = 0, coverPresses = 0;
    World([&] {
        GameObject* hud = Canvas("Hud");
        Button(hud, "MapButton", Vector2(0, 0), clicks);
        // Sorting order 10 puts the dialog over the hud, whose order is 0. Its stretched blocker
        // therefore takes presses anywhere on the screen, those meant for objects in the world
        // included.
        GameObject* dialog = Canvas("Dialog", 10);
        GameObject* blocker = CreateUIObject("Blocker", dialog->transform());
        Stretch(blocker);
        blocker->AddComponent<engine::Image>();
        CountPresses(Box("Letter", Vector3(0, 0, 6)), presses);
        CountPresses(Box("Crate", Vector3(0, 0, 3), Vector3(4, 4, 1)), coverPresses);  // hides the letter whole
    });
    // The first click runs in frame 1, `wait 1` lets frame 2 pass and the second click runs in
    // frame 3. The wait also counts as a line, hence `script:3` below.
    Play("click MapButton\nwait 1\nclick Letter", 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(CountLog("script:1: click MapButton: the press landed on Blocker"), 1);
    EXPECT_EQ(CountLog("script:3: click Letter: the press landed on Blocker"), 1);
    EXPECT_EQ(presses, 0);
    // The crate hides the letter but gets nothing either: the UI blocker comes before both.
    EXPECT_EQ(coverPresses, 0);
}

TEST_F(ScriptPointerTest, AClickOnAPartlyHiddenObjectFindsAVisiblePartThroughTheGrid) {
    int presses = 0, coverPresses = 0;
    World([&] {
        // Seen from the origin, the letter's front spans about 1.5 / 5.95 = 0.25 to each side of
        // the middle and the vase's front 0.3 / 2.7 = 0.11. The vase is also taller in view, so
        // the letter shows only to its left and right, and a press that reaches it must have an x
        // other than 960.
        CountPresses(Box("Letter", Vector3(0, 0, 6), Vector3(3, 1, 0.1f)), presses);
        CountPresses(Box("Vase", Vector3(0, 0, 3), Vector3(0.6f, 2, 0.6f)), coverPresses);  // in front of its middle
    });
    Play("click Letter", 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(coverPresses, 0);
    EXPECT_NE(engine::Input::mousePosition().x, 960.0f);  // not at its centre, which the vase hides
    EXPECT_EQ(Errors(), 0);

    // Hidden whole, the press goes to its centre and the cover takes it.
    Box("Screen", Vector3(0, 0, 2), Vector3(8, 8, 0.1f));
    // The new box is 8 wide at a distance of 2, so no part of the letter is left to find.
    Play("click Letter", 1);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(log.Contains("script:1: click Letter: the press landed on Screen"));
}

TEST_F(ScriptPointerTest, WhatHasNoPlaceOnTheScreenIsNotPressed) {
    int clicks = 0, presses = 0;
    engine::Button* folded = nullptr;
    World([&] {
        GameObject* hud = Canvas("Hud");
        folded = Button(hud, "Folded", Vector2(0, 0), clicks);
        folded->transform()->localScale = Vector3(0, 1, 1);  // an empty rectangle
        Button(hud, "Outside", Vector2(1200, 0), clicks);    // its centre is off the screen
        CountPresses(Box("Behind", Vector3(0, 0, -5)), presses);
    });
    // Three different reasons lead to the same message: a width scaled to zero, a centre at x =
    // 960 + 1200 = 2160, and a place behind the camera.
    Play("click Folded\nclick Outside\nclick Behind", 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 0);
    for (const char* line : {"script:1: click Folded: Folded is not on screen", "script:2: click Outside: Outside is not on screen",
                             "script:3: click Behind: Behind is not on screen"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Asks the event system directly at the folded button's position, so the result does not
    // depend on the script's own check.
    EXPECT_EQ(engine::EventSystem::Current().HitTest(Vector2(960, 540)), nullptr) << "an empty rectangle is never hit";
}

TEST_F(ScriptPointerTest, OfTwoDialogsOfOneKindTheClickGoesToTheOneOnTop) {
    int lower = 0, upper = 0;
    World([&] {
        // The two buttons share name, place and sorting order, so creation order alone decides
        // which is on top.
        Button(Canvas("ConfirmDialog"), "OkButton", Vector2(0, -100), lower);
        Button(Canvas("ConfirmDialog"), "OkButton", Vector2(0, -100), upper);  // opened later: on top
    });
    Play("click OkButton", 1);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ScriptPointerTest, TwoClicksWithoutAWaitTakeOneFrameEach) {
    int a = 0, b = 0;
    World([&] {
        GameObject* hud = Canvas("Hud");
        Button(hud, "A", Vector2(-300, 0), a);
        Button(hud, "B", Vector2(300, 0), b);
    });
    // A click uses up its frame even with no wait after it, so B's click is still to come when the
    // first frame ends.
    Play("click A\nclick B", 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    Step();
    EXPECT_EQ(b, 1);
}

TEST_F(ScriptPointerTest, ADragStartsWhereThePointerIsAndMovesIt) {
    int clicks = 0;
    World([&] { Button(Canvas("Hud"), "MapButton", Vector2(0, 0), clicks); });
    // The two numbers of `drag` are moves per frame, not totals. The unhover first takes the
    // pointer off the button to (-1, -1), which becomes the drag's start.
    Play("click MapButton\nunhover MapButton\nwait 1\ndrag 1 -0.5 4", 7);
    // 4 held frames of 10 and -5 pixels: 40 and -20 from where it was (off the screen at -1, -1).
    EXPECT_EQ(engine::Input::mousePosition(), Vector2(-1 + 40, -1 - 20));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

// Counts the ends of the drags its object gets.
class DragEnds final : public engine::PointerTarget {
public:
    int ends = 0;
    void OnEndDrag(const engine::PointerEventData&) override { ++ends; }
};

TEST_F(ScriptPointerTest, AClickRightAfterADragWaitsForTheFrameAfterTheRelease) {
    int clicks = 0;
    DragEnds* crate = nullptr;
    World([&] {
        Button(Canvas("Hud"), "MapButton", Vector2(700, 400), clicks);
        crate = Box("Crate", Vector3(0, 0, 5))->AddComponent<DragEnds>();
    });
    // A drag presses wherever the pointer already is, so it is first put at the centre, over the
    // crate straight ahead of the camera.
    engine::Input::SetMousePosition(Vector2(960, 540));
    Play("drag 0.5 0 2\nclick MapButton", 3);  // two held frames, the release
    // The end of the drag belongs to the third frame. A click in that same frame would mix a new
    // press with the release, so it comes in the fourth.
    EXPECT_EQ(crate->ends, 1);
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptPointerTest, LookTurnsTheViewUntilTheObjectIsNearTheCentreOrSaysWhyItCannot) {
    // The clock starts about 56 degrees to the right (atan of 6 / 4) and 15 degrees up, so the
    // look has to turn on both axes.
    World([&] { Box("Clock", Vector3(6, 2, 4)); });
    Play("look Clock", 120);
    ASSERT_EQ(Errors(), 0);
    const std::optional<Vector2> seen = engine::PointerPlace::OnScreen(Vector3(6, 2, 4));
    // Stops here when the clock has no place on the screen, since the checks below read through
    // the optional.
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->x, 960.0f, 30.0f);
    EXPECT_NEAR(seen->y, 540.0f, 30.0f);
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "the look lets go at the end";

    // Where a player's drag is refused, so is the look's.
    lookAllowed = false;
    // No Lamp exists yet, so this look fails on the name. Once the box is made, the same line gets
    // as far as the closed gate and fails there instead.
    Play("look Lamp\nwait 1", 3);
    EXPECT_TRUE(log.Contains("script:1: no active object named \"Lamp\""));
    // Almost straight behind the present view, which still faces the clock, so the look cannot
    // succeed without turning.
    Box("Lamp", Vector3(-6, 0, -4));
    Play("look Lamp", 5);
    EXPECT_TRUE(log.Contains("script:1: look Lamp: the view does not turn: a drag is refused here"));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

}  // namespace
