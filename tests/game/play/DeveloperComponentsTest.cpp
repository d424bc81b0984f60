// The developers' trial components, in a play scene of their own (the shipped stage has none).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/UiKit.h"
#include "game/dialogs/PickedupItemIcon.h"
#include "game/play/GameOverController.h"
#include "game/play/GameStartController.h"
#include "game/play/PointerTest.h"
#include "game/play/TestProc.h"
#include "game/play/TouchTest.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

namespace ui = Quenhollow::content::ui;

class DeveloperComponentsTest : public qhtest::PlayTestWorld {
protected:
    void SetUp() override {
        PlayTestWorld::SetUp();
        // Has to be set before StartPlayScene, which builds this content with the scene and
        // thereby fills in the touch pointer.
        extraContent = [this] {
            engine::GameObject* trial = engine::GameObject::Create("Trial");
            trial->AddComponent<Quenhollow::TestProc>();
            touch = trial->AddComponent<Quenhollow::TouchTest>();
            trial->AddComponent<Quenhollow::GameOverController>();
            trial->AddComponent<Quenhollow::GameStartController>();
            engine::GameObject* canvas = ui::MakeCanvas("TrialCanvas", 10);
            engine::Image* pad = ui::MakePanel(canvas->transform(), "DragPad", engine::Color(0, 0, 0, 0.1f),
                                               engine::Vector2(0, 0), engine::Vector2(0, 0));
            // The pad is stretched over its canvas so that the drag test, which names no target,
            // passes over it.
            ui::Stretch(pad->gameObject());
            pad->gameObject()->AddComponent<Quenhollow::PointerTest>();
        };
        StartPlayScene();
        Step(3);
    }
    std::vector<int32_t> IconIds() const {
        // Reads the ids from the icons in the bar, so tests can compare what is displayed with the
        // play's own list of held items.
        std::vector<int32_t> ids;
        for (auto* icon : bar->GetComponentsInChildren<PickedupItemIcon>()) ids.push_back(icon->id);
        return ids;
    }
    Quenhollow::TouchTest* touch = nullptr;
};

TEST_F(DeveloperComponentsTest, KeyAUsesUpItemZeroOnlyWhileItIsHeld) {
    gm().ItemPickedup(1);
    Step(2);
    // Item 0 isn't held yet, so the key must leave item 1 alone, both in the list and in the bar.
    Input("key A");
    Step();
    EXPECT_EQ(game().NowPickedUpItemIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(IconIds(), (std::vector<int32_t>{1}));

    gm().ItemPickedup(0);
    Step(2);
    ASSERT_EQ(IconIds(), (std::vector<int32_t>{1, 0}));
    Input("key A");
    Step();
    EXPECT_EQ(game().NowPickedUpItemIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(IconIds(), (std::vector<int32_t>{1}));
    Input("key B");  // another key does nothing
    Step();
    EXPECT_EQ(game().NowPickedUpItemIds, (std::vector<int32_t>{1}));
}

TEST_F(DeveloperComponentsTest, PressesOnTheTouchTrialLogOncePerHalfSecondAndDownTestHasItsOwnLine) {
    // The presses are about 5 frames apart, all within half a second at 60 frames a second, so
    // just the first is logged. The further 20 frames put the next press at least 35 frames after
    // it, past the window.
    for (int i = 0; i < 3; ++i) {
        Click("Trial");
        Step(5);
    }
    EXPECT_EQ(CountLog("タッチした"), 1);
    Step(20);
    Click("Trial");
    EXPECT_EQ(CountLog("タッチした"), 2);
    // Called straight on the component, so no pointer press or throttle is involved.
    touch->DownTest();
    EXPECT_EQ(CountLog("タッチした！"), 1);
}

TEST_F(DeveloperComponentsTest, EveryDragFrameOverThePointerTrialIsLogged) {
    // The last number is the length of the drag in frames: four frames, four lines.
    Input("drag 1 0 4");
    Step(3);
    EXPECT_EQ(CountLog("ドラッグね"), 4);
    Step(5);  // released: no more drag events
    EXPECT_EQ(CountLog("ドラッグね"), 4);
}

}  // namespace
