/*
 * Plays pointer input into the event system and checks what buttons, toggles and pointer triggers
 * make of it. A test builds a canvas with one element, connects lambdas to the element's signals,
 * then calls Pointer() or ClickAt() and looks at counters, recorded names and tints. Input is
 * static and keeps the button state between calls, so a press and its release can lie several
 * calls apart. No full world frame is stepped; the event system is processed directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::Vector2;

// The headless screen's centre, where the tests put their element, and a point off it.
const Vector2 kOn(960, 540);
// The element is 200 x 100 around the centre, so it spans x 860 to 1060 and y 490 to 590, far from
// this point.
const Vector2 kOff(10, 10);

// A canvas with one 200 x 100 element in its middle. Pointer() plays one frame of the pointer
// straight into the event system.
class ButtonTest : public qhtest::TestWorld {
protected:
    template <class T>
    T* MakeElement() {
        T* made = nullptr;
        BuildScene([&] {
            auto* canvas = engine::CreateUIObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            GameObject* element = engine::CreateUIObject("Element", canvas->transform());
            // The cast relies on CreateUIObject giving its objects a RectTransform as their
            // transform.
            static_cast<engine::RectTransform*>(element->transform())->sizeDelta = Vector2(200, 100);
            element->AddComponent<engine::Image>();
            made = element->AddComponent<T>();
        });
        return made;
    }
    // One frame with the pointer at `at`; the first button goes down or up when asked.
    void Pointer(Vector2 at, std::optional<bool> buttonDown = std::nullopt) {
        Input::BeginFrame();
        Input::SetMousePosition(at);
        Input::AddAxis("Mouse X", 0.001f);  // the pointer moved
        // Without a value the button stays as the last call left it, so a move after a press is a
        // drag with the button held.
        if (buttonDown) Input::SetMouseButton(0, *buttonDown);
        // Comes last, so that the event system sees the position, movement and button change of
        // this frame together.
        runtime->events().Process();
    }
    void ClickAt(Vector2 at) {
        Pointer(at, true);
        Pointer(at, false);
    }
};

TEST_F(ButtonTest, APressAndReleaseOnTheButtonIsOneClickAndItsTintFollowsThePointer) {
    Button* button = MakeElement<Button>();
    int clicks = 0, enters = 0, exits = 0;
    button->onClick.Connect([&] { ++clicks; });
    button->onPointerEnter.Connect([&] { ++enters; });
    button->onPointerExit.Connect([&] { ++exits; });
    EXPECT_EQ(button->CurrentTint(), button->normalColor);
    Pointer(kOn);
    EXPECT_TRUE(button->hovered());
    EXPECT_EQ(button->CurrentTint(), button->highlightedColor);
    Pointer(kOn, true);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(button->CurrentTint(), button->pressedColor);
    EXPECT_EQ(clicks, 0);  // a press alone is no click
    Pointer(kOn, false);
    EXPECT_EQ(clicks, 1);
    // The pointer is still over the button after the release, so the tint falls back to
    // highlighted and not to normal.
    EXPECT_EQ(button->CurrentTint(), button->highlightedColor);
    Pointer(kOff);
    EXPECT_EQ(button->CurrentTint(), button->normalColor);
    // Three frames were spent on the button, but entering is reported just once.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(ButtonTest, APressTakenOffTheButtonBeforeTheReleaseIsNoClickAndLeavesItUnpressed) {
    Button* button = MakeElement<Button>();
    int clicks = 0;
    button->onClick.Connect([&] { ++clicks; });
    Pointer(kOn, true);
    // The button is still held down here. Leaving the element is enough to clear its pressed
    // state, and the release that follows finds nothing to click.
    Pointer(kOff);
    EXPECT_FALSE(button->pressed());
    Pointer(kOff, false);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AButtonThatCannotBeUsedIsNotClickedAndDoesNotLightUp) {
    struct Case {
        const char* what;
        std::function<void(Button*)> disable;
    };
    // Three separate ways to make a button unusable: its own flag, the component's enabled state
    // and the object's active state. Each must block the tint, the pointer click and the scripted
    // click.
    const Case cases[] = {
        {"not interactable", [](Button* b) { b->interactable = false; }},
        {"disabled", [](Button* b) { b->SetEnabled(false); }},
        {"on an inactive object", [](Button* b) { b->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Button* button = MakeElement<Button>();
        int clicks = 0;
        button->onClick.Connect([&] { ++clicks; });
        c.disable(button);
        Pointer(kOn, true);
        EXPECT_EQ(button->CurrentTint(), button->normalColor) << c.what;
        Pointer(kOn, false);
        // This path does not depend on where the pointer is, so the button has to refuse by itself
        // and cannot rely on pointer hits being filtered out.
        engine::EventSystem::Click(button->gameObject());  // as a script clicks it
        EXPECT_EQ(clicks, 0) << c.what;
    }
}

TEST_F(ButtonTest, AToggleClickFlipsItThenRaisesItsClickStreamsAndSettingItToItsValueRaisesNothing) {
    engine::Toggle* toggle = MakeElement<engine::Toggle>();
    std::vector<std::string> raised;
    toggle->onValueChanged.Connect([&](bool on) { raised.push_back(on ? "on" : "off"); });
    toggle->onPointerClick.Connect([&] { raised.push_back("pointer click"); });
    toggle->onClick.Connect([&] { raised.push_back("click"); });
    ClickAt(kOn);
    EXPECT_TRUE(toggle->isOn);
    // The value changes before the click signals are raised, so a click handler that reads isOn
    // sees the new state.
    EXPECT_EQ(raised, (std::vector<std::string>{"on", "pointer click", "click"}));

    raised.clear();
    toggle->SetIsOn(true);
    EXPECT_TRUE(raised.empty());
    toggle->SetIsOn(false);
    // Setting the value from code reports the change but is no click, so neither click signal
    // appears.
    EXPECT_EQ(raised, (std::vector<std::string>{"off"}));

    raised.clear();
    toggle->interactable = false;
    ClickAt(kOn);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ButtonTest, APointerTriggerPassesOnEveryPointerEventWithWhereThePointerWas) {
    engine::PointerTrigger* trigger = MakeElement<engine::PointerTrigger>();
    std::vector<std::string> events;
    auto note = [&](const char* what) {
        // The returned lambda outlives this call of note, so it copies the pointer to the literal
        // and refers only to the vector, which lives to the end of the test.
        return [&events, what](const PointerEventData& e) {
            events.push_back(std::string(what) + " at " + std::to_string(static_cast<int>(e.position.x)));
        };
    };
    trigger->onPointerEnter.Connect(note("enter"));
    trigger->onPointerDown.Connect(note("down"));
    trigger->onPointerUp.Connect(note("up"));
    trigger->onPointerClick.Connect(note("click"));
    trigger->onPointerExit.Connect(note("exit"));
    ClickAt(kOn);
    Pointer(kOff);
    // The first frame both moves onto the element and presses, and enter comes before down. The
    // release gives up, then click. Exit reports x = 10, where the pointer went, and not where it
    // left the element.
    EXPECT_EQ(events, (std::vector<std::string>{"enter at 960", "down at 960", "up at 960", "click at 960", "exit at 10"}));
}

}  // namespace
