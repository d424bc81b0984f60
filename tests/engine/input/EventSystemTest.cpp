/*
 * Checks which object the event system finds under the pointer and what it then sends: presses,
 * clicks, exits and drags. The fixture's scene puts an optional button in front of a box, so a
 * test can tell an interface hit from one made through the camera ray. Input is set directly or
 * comes from a script, which acts within a frame, after its start and before its event pass. The
 * coordinates count on a screen of 1920 x 1080 with its centre at (960, 540) and y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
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

// A camera at the origin looking down +Z at a box 5 m away, and a button in the middle of the
// screen in front of it.
class EventSystemTest : public qhtest::TestWorld {
protected:
    // May be called again within a test, as the loop over cases further down does: each call loads
    // a new scene and points trigger at its box, while boxPresses and clicks run on. Without a
    // button the member button keeps its value, null in a new fixture.
    void BuildWorld(bool withButton) {
        BuildScene([=, this] {
            auto* cam = GameObject::Create("Camera")->AddComponent<engine::Camera>();
            cam->isMain = true;
            auto* box = GameObject::Create("Box");
            box->transform()->localPosition = engine::Vector3(0, 0, 5);
            box->AddComponent<engine::BoxCollider>();
            trigger = box->AddComponent<engine::PointerTrigger>();
            trigger->onPointerDown.Connect([this](const engine::PointerEventData&) { ++boxPresses; });
            if (!withButton) return;
            auto* canvas = CreateUIObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* b = CreateUIObject("OkButton", canvas->transform());
            // The cast relies on CreateUIObject giving its object a RectTransform. Centred on the
            // screen, 200 x 100 covers x 860..1060 and y 490..590.
            static_cast<engine::RectTransform*>(b->transform())->sizeDelta = engine::Vector2(200, 100);
            // The graphic is what the pointer meets; an element without one is passed over.
            b->AddComponent<engine::Image>();
            button = b->AddComponent<engine::Button>();
            button->onClick.Connect([this] { ++clicks; });
        });
    }
    void PressAtCentre() {
        engine::Input::SetMousePosition(engine::Vector2(960, 540));
        engine::Input::SetMouseButton(0, true);
        // Injected between BeginFrame and the event pass through a one-line script.
    }

    engine::PointerTrigger* trigger = nullptr;
    engine::Button* button = nullptr;
    int boxPresses = 0;
    int clicks = 0;
};

TEST_F(EventSystemTest, PointerOnASceneObjectReachesItThroughTheCameraRay) {
    BuildWorld(false);
    Step();
    auto& events = engine::EventSystem::Current();
    // The ray through the middle of the screen runs along the camera's +Z straight into the box.
    // The one near the corner, below, misses it, and a miss is a null result.
    EXPECT_EQ(events.HitTest(engine::Vector2(960, 540))->name(), "Box");
    EXPECT_EQ(events.HitTest(engine::Vector2(10, 10)), nullptr);
}

TEST_F(EventSystemTest, InterfaceElementsCatchThePointerBeforeTheScene) {
    BuildWorld(true);
    Step();
    auto& events = engine::EventSystem::Current();
    EXPECT_EQ(events.HitTest(engine::Vector2(960, 540))->name(), "OkButton");
    // The button's top edge is at 540 + 100 / 2 = 590, so this point is 20 past it. ASSERT_NE ends
    // the test on a miss, before the next line calls name() through a null pointer.
    ASSERT_NE(events.HitTest(engine::Vector2(960, 610)), nullptr);  // above the button, still on the box
    EXPECT_EQ(events.HitTest(engine::Vector2(960, 610))->name(), "Box");
}

// A panel at half scale, off the centre, holds a row with an element in its lower-left corner:
// the pointer meets each where it is drawn, every scale above it applied.
TEST_F(EventSystemTest, ElementsUnderAScaledPanelAreHitWhereTheyAreDrawn) {
    BuildScene([] {
        auto* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* panel = CreateUIObject("Panel", canvas->transform());
        auto* panelRect = static_cast<engine::RectTransform*>(panel->transform());
        panelRect->sizeDelta = engine::Vector2(800, 400);
        panelRect->anchoredPosition = engine::Vector2(200, 100);
        // Halved about its centre, the 800 x 400 panel is drawn as 400 x 200 around (960 + 200,
        // 540 + 100) = (1160, 640).
        panelRect->localScale = engine::Vector3(0.5f, 0.5f, 1.0f);
        panel->AddComponent<engine::Image>();  // drawn over x 960..1360, y 540..740
        auto* row = CreateUIObject("Row", panel->transform());  // no graphic: takes no pointer
        auto* rowRect = static_cast<engine::RectTransform*>(row->transform());
        // Anchors at the parent's opposite corners and no extra size stretch the row over the
        // whole panel, so its lower-left corner is the panel's, drawn at (960, 540).
        rowRect->anchorMin = engine::Vector2(0, 0);
        rowRect->anchorMax = engine::Vector2(1, 1);
        rowRect->sizeDelta = engine::Vector2(0, 0);
        auto* inner = CreateUIObject("Inner", row->transform());
        auto* innerRect = static_cast<engine::RectTransform*>(inner->transform());
        // With anchors and pivot all at the lower-left, the element grows up and to the right from
        // that corner. Its own scale is 1, but the panel's applies through the row: 200 x 100 is
        // drawn as 100 x 50.
        innerRect->anchorMin = innerRect->anchorMax = innerRect->pivot = engine::Vector2(0, 0);
        innerRect->sizeDelta = engine::Vector2(200, 100);
        inner->AddComponent<engine::Image>();  // drawn over x 960..1060, y 540..590
    });
    Step();
    // Turns a miss into the word "nothing", so that it can be compared like a name instead of
    // being dereferenced.
    const auto nameAt = [](float x, float y) {
        GameObject* hit = engine::EventSystem::Current().HitTest(engine::Vector2(x, y));
        return hit != nullptr ? hit->name() : std::string("nothing");
    };
    EXPECT_EQ(nameAt(1000, 560), "Inner");
    EXPECT_EQ(nameAt(1100, 560), "Panel");  // right of the drawn element, still on the panel
    EXPECT_EQ(nameAt(1000, 620), "Panel");  // above it
    EXPECT_EQ(nameAt(1300, 700), "Panel");
    // Without the panel's scale the panel would start at (760, 440) and Inner would cover x
    // 760..960, y 440..540, this point included.
    EXPECT_EQ(nameAt(800, 480), "nothing");  // where the element would lie unscaled
    // Beyond the drawn panel's corner at (1360, 740) but inside the unscaled one, which would
    // reach (1560, 840).
    EXPECT_EQ(nameAt(1400, 760), "nothing");
}

TEST_F(EventSystemTest, ScriptClicksButtonsAndPressesSceneObjectsByName) {
    BuildWorld(true);
    runtime->SetScript(engine::ScriptRunner::FromText("click OkButton\nwait 2\nclick Box\nclick Nobody\nbogus 1\n"));
    Step(5);
    EXPECT_EQ(clicks, 1);
    // The button covers the box at the centre of the screen, yet the press arrives: a click by
    // name goes to the named object, whatever is drawn in front of it.
    EXPECT_EQ(boxPresses, 1);
    EXPECT_TRUE(log.Contains("script:4: no active object named \"Nobody\""));
    EXPECT_TRUE(log.Contains("script:5: unknown command \"bogus\""));
}

TEST_F(EventSystemTest, ScriptDragHoldsTheButtonForExactlyNFrames) {
    // Looks at the input from Update, so it counts the frames in which a component sees the button
    // held, and adds up the movement in just those frames.
    struct Probe : engine::Component {
        int held = 0;
        float x = 0;
        void Update() override {
            if (engine::Input::GetMouseButton(0)) {
                ++held;
                x += engine::Input::GetAxis("Mouse X");
            }
        }
    };
    Probe* probe = nullptr;
    BuildScene([&] { probe = GameObject::Create("Probe")->AddComponent<Probe>(); });
    runtime->SetScript(engine::ScriptRunner::FromText("drag 0.5 0 3\nwait 5"));
    Step(8);
    EXPECT_EQ(probe->held, 3);
    // Three held frames of 0.5 each make 1.5: the amount in the script is for one frame and is not
    // spread over the drag.
    EXPECT_FLOAT_EQ(probe->x, 1.5f);
}

}  // namespace

// Counts the drag events its object gets.
class DragCounter final : public engine::PointerTarget {
public:
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(const engine::PointerEventData&) override { ++begins; }
    void OnDrag(const engine::PointerEventData& e) override {
        ++drags;
        lastDelta = e.delta;
    }
    void OnEndDrag(const engine::PointerEventData&) override { ++ends; }
    engine::Vector2 lastDelta{0.0f};
};

TEST_F(EventSystemTest, ADragBeginsOnceGoesToThePressedObjectEveryMovingFrameAndEndsAtTheRelease) {
    DragCounter* counter = nullptr;
    BuildScene([&] {
        GameObject::Create("Camera")->AddComponent<engine::Camera>()->isMain = true;
        auto* box = GameObject::Create("Box");
        box->transform()->localPosition = engine::Vector3(0, 0, 5);
        box->AddComponent<engine::BoxCollider>();
        counter = box->AddComponent<DragCounter>();
    });
    // The position lasts from frame to frame, so the scripted press of the first step lands on the
    // box.
    engine::Input::SetMousePosition(engine::Vector2(960, 540));
    // Three moving frames, a pause, then two frames that hold the button without moving.
    runtime->SetScript(engine::ScriptRunner::FromText("drag 1.5 0 3\nwait 1\ndrag 0 0 2"));
    Step();
    engine::Input::SetMousePosition(engine::Vector2(10, 10));  // off the box: the drag stays with it
    // The first frame already brought both the begin and a drag event; these two bring the second
    // and third.
    Step(2);
    EXPECT_EQ(counter->begins, 1);
    EXPECT_EQ(counter->drags, 3);
    EXPECT_EQ(counter->lastDelta, engine::Vector2(1.5f, 0.0f));
    // The fourth frame is the first with the button up, and that is when the end arrives.
    Step();
    EXPECT_EQ(counter->ends, 1);
    Step(3);  // held without moving, away from the box: no drag
    EXPECT_EQ(counter->begins, 1);
    EXPECT_EQ(counter->drags, 3);
}

// Hiding or disabling what the pointer rests on is, for that element, the pointer leaving it.
TEST_F(EventSystemTest, AnElementHiddenOrDisabledUnderThePointerGetsItsExitAndLooksIdleWhenShownAgain) {
    struct Case {
        const char* what;
        std::function<void(engine::Button&, bool off)> set;
    };
    // The button comes in as a parameter because each pass through the loop builds a new one.
    const Case cases[] = {
        {"object hidden", [](engine::Button& b, bool off) { b.gameObject()->SetActive(!off); }},
        {"button disabled", [](engine::Button& b, bool off) { b.SetEnabled(!off); }},
        {"image disabled", [](engine::Button& b, bool off) { b.GetComponent<engine::Image>()->SetEnabled(!off); }},
    };
    for (const Case& c : cases) {
        BuildWorld(true);
        int exits = 0;
        button->onPointerExit.Connect([&] { ++exits; });
        // The press goes in between the frame's start and its event pass, as a backend's would.
        engine::ScriptRunner::RegisterCommand("press", [](const std::vector<std::string>&) {
            engine::Input::SetMousePosition(engine::Vector2(960, 540));
            engine::Input::SetMouseButton(0, true);
        });
        // Plays the command registered above in the next frame, where the event pass sees the
        // position and the press together.
        runtime->SetScript(engine::ScriptRunner::FromText("press"));
        Step();
        // Without these two checks the later EXPECT_FALSE lines would pass even if the pointer had
        // never reached the button.
        ASSERT_TRUE(button->hovered()) << c.what;
        ASSERT_TRUE(button->pressed()) << c.what;
        // Changed between frames with the pointer left alone, so the exit can only come from the
        // event system noticing that the element is gone.
        c.set(*button, true);
        Step();  // the pointer rests where it was
        EXPECT_EQ(exits, 1) << c.what;
        EXPECT_FALSE(button->hovered()) << c.what;
        EXPECT_FALSE(button->pressed()) << c.what;
        // Released and moved away while the element is still off. Once it is shown again, a hover
        // or press remembered from before would show in its tint.
        engine::Input::SetMouseButton(0, false);
        engine::Input::SetMousePosition(engine::Vector2(10, 10));
        Step();
        c.set(*button, false);
        Step();
        EXPECT_EQ(button->CurrentTint(), button->normalColor) << c.what;
        // Still the one exit from before: coming back must not raise another.
        EXPECT_EQ(exits, 1) << c.what;
    }
}

TEST_F(EventSystemTest, APointerPutSomewhereWithoutMovingTheAxesStillEntersWhatIsThere) {
    BuildWorld(true);
    Step();
    // Sets the position and no axis, so hovering has to follow from where the pointer is, not from
    // how far it is said to have moved.
    engine::Input::SetMousePosition(engine::Vector2(960, 540));
    Step();
    EXPECT_TRUE(button->hovered());
}
