#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdService.h"
#include "engine/ads/RewardedAd.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

// The play scene after its first warp: normal view 60, most zoomed 20, speed 1, tolerance 0.01.
class CameraLookTest : public qhtest::PlayTestWorld {
protected:
    void SetUp() override {
        PlayTestWorld::SetUp();
        StartPlayScene();
        Step(3);
        ASSERT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    }
    void Wheel(float x) { Input("wheel " + std::to_string(x)); }
    float Yaw() const { return glm::degrees(glm::eulerAngles(rig->transform()->localRotation).y); }
};

TEST_F(CameraLookTest, EachWheelStepTakesAShareOfTheViewAndTheViewStaysBetweenTheLimits) {
    Wheel(0.1f);
    EXPECT_NEAR(camera->fieldOfView, 54.0f, 1e-4f);
    Wheel(0.1f);
    EXPECT_NEAR(camera->fieldOfView, 48.6f, 1e-4f);
    for (int i = 0; i < 30; ++i) Wheel(0.1f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
    Wheel(0.9f);  // would go to 2
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
    Wheel(-0.5f);
    EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-4f);
    Wheel(-5.0f);  // would go to 180
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    Step();  // no wheel, no change
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraLookTest, AWheelValueNoBiggerThanTheToleranceIsIgnored) {
    Wheel(0.5f);
    const float zoomed = camera->fieldOfView;
    for (float x : {0.01f, -0.01f, 0.005f}) {
        SCOPED_TRACE(x);
        Wheel(x);
        EXPECT_FLOAT_EQ(camera->fieldOfView, zoomed);
    }
    Wheel(0.0101f);
    EXPECT_LT(camera->fieldOfView, zoomed);
}

TEST_F(CameraLookTest, TheZoomHasNoGateAndTheNextWarpUndoesIt) {
    game().NowMapOpenFlg = game().NowItemOpenFlg = true;
    Wheel(0.5f);
    EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-4f);
    gm().MovePlayerPosition(Spot::No02);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraLookTest, DraggingTurnsTheViewOnlyWhileATouchWouldBeAllowed) {
    const float start = Yaw();
    Input("drag 1 0 1");
    Step();
    EXPECT_NEAR(Yaw() - start, 2.0f, 1e-3f);  // 2 degrees per unit of "Mouse X"

    for (bool Quenhollow::OneGame::*flag : {&Quenhollow::OneGame::NowMapOpenFlg, &Quenhollow::OneGame::NowMouseHoverOnUI,
                                &Quenhollow::OneGame::NowLetterOpenFlg, &Quenhollow::OneGame::NowGameOverFlg}) {
        game().*flag = true;
        const float before = Yaw();
        Input("drag 1 0 1");
        Step();
        EXPECT_FLOAT_EQ(Yaw(), before);
        game().*flag = false;
    }
}

TEST_F(CameraLookTest, ADragFrameBeyondTheAxisBoundTurnsNothing) {
    const float start = Yaw();
    Input("drag 3.9 0 1");
    Step();
    EXPECT_FLOAT_EQ(Yaw(), start);
    Input("drag 3.8 0 1");
    Step();
    EXPECT_NEAR(Yaw() - start, 7.6f, 1e-3f);
}

// On a phone an ad covers the app and the game hears nothing; here the panel takes the whole pointer:
// neither a drag nor the wheel reaches the view behind it, while the play's countdown runs on.
TEST_F(CameraLookTest, WithAnAdOnScreenADragAndTheWheelLeaveTheViewAsItWas) {
    auto ad = engine::RewardedAd::Create("unit");
    ad->OnAdLoaded.Connect([](engine::MobileAd& sender) { sender.Show(); });
    ad->LoadAd(engine::AdRequest{});
    StepSeconds(0.6f);
    ASSERT_TRUE(runtime->ads().AdOnScreen());
    const engine::Quaternion turn = rig->transform()->localRotation;
    const engine::Quaternion tilt = camera->transform()->localRotation;
    const int remaining = game().RemainTime.Value();
    Input("drag 1 1 5");
    Step();
    Wheel(0.5f);
    EXPECT_EQ(rig->transform()->localRotation, turn);
    EXPECT_EQ(camera->transform()->localRotation, tilt);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    StepSeconds(2.0f);
    ASSERT_TRUE(runtime->ads().AdOnScreen());
    EXPECT_LT(game().RemainTime.Value(), remaining);

    StepSeconds(4.0f);  // the ad has closed: the pointer is the game's again
    ASSERT_FALSE(runtime->ads().AdOnScreen());
    Wheel(0.5f);
    EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-4f);
    Input("drag 1 0 1");
    Step();
    EXPECT_NE(rig->transform()->localRotation, turn);
    ad->Destroy();
}

}  // namespace
