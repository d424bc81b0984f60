/*
 * Checks that a click stream delivers presses while it is subscribed, that its subscription may
 * outlive the button, and that a toggle has already changed when its click stream fires.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiStreams.h"
#include "tests/support/TestWorld.h"

namespace {

class UiStreamsTest : public qhtest::TestWorld {};

TEST_F(UiStreamsTest, ClicksFlowUntilDisposedAndDisposingAfterTheButtonIsGoneIsHarmless) {
    engine::Button* button = nullptr;
    BuildScene([&] { button = engine::CreateUIObject("B")->AddComponent<engine::Button>(); });
    int clicks = 0;
    engine::Disposable sub = engine::OnClickAsObservable(button).Subscribe([&](const engine::Unit&) { ++clicks; });
    button->onClick.Raise();
    EXPECT_EQ(clicks, 1);
    engine::Object::Destroy(button->gameObject());
    // Lets the destruction complete, so that Dispose runs with the button gone. The raw pointer
    // must not be used from here on.
    Step();
    sub.Dispose();  // the button is freed; nothing to disconnect
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiStreamsTest, ToggleFlipsBeforeItsClickStreamFires) {
    engine::Toggle* toggle = nullptr;
    BuildScene([&] { toggle = engine::CreateUIObject("T")->AddComponent<engine::Toggle>(); });
    Step();
    bool seen = false;
    auto sub = engine::OnPointerClickAsObservable(toggle).Subscribe([&](const engine::Unit&) { seen = toggle->isOn; });
    toggle->OnPointerClick({});
    // seen holds isOn as the handler found it, so true means that the flip came first.
    EXPECT_TRUE(seen);
}

}  // namespace
