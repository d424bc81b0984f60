/*
 * Exercises ClickEnable, the gate that decides whether a position may be touched: it must be
 * nearer to the rig than the limit, with none of six play flags raised. The fixture holds the
 * start-up so that the rig stays put, and positions are given as offsets from it. The flag cases
 * raise one flag at a time and lower it again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/play/PlayTestWorld.h"

namespace {

using Quenhollow::OneGame;

// The play scene held in its starting state: the rig stays at (-5, 0, -5).
class GameManagerGateTest : public qhtest::PlayTestWorld {
protected:
    void SetUp() override {
        PlayTestWorld::SetUp();
        StartPlayScene();
        // Comes before the first step, since a start-up left to finish would warp the rig to its
        // first spot.
        HoldStartup();
        Step();
    }
    // The offset is along x alone, so its absolute value is the distance to the rig.
    engine::Vector3 RigPlus(float dx) const { return rig->transform()->position() + engine::Vector3(dx, 0, 0); }
};

TEST_F(GameManagerGateTest, TheDistanceIsStrictlyLessThanTheLimit) {
    // The offsets below are chosen around 5, so a changed limit should fail here first.
    ASSERT_FLOAT_EQ(params->maxObjClickDistance, 5.0f);
    EXPECT_FALSE(gm().ClickEnable(RigPlus(5.0f)));      // exactly at the limit
    EXPECT_TRUE(gm().ClickEnable(RigPlus(4.9999f)));    // a hair nearer
    EXPECT_TRUE(gm().ClickEnable(RigPlus(-4.9999f)));   // either side
    EXPECT_FALSE(gm().ClickEnable(RigPlus(-5.0001f)));
    EXPECT_TRUE(gm().ClickEnable(rig->transform()->position()));  // the look asks with the rig itself
}

struct FlagCase {
    const char* name;
    // A pointer to member lets each case name its flag, which the test then sets on the running
    // play.
    bool OneGame::*flag;
};

class GateFlagTest : public GameManagerGateTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(GateFlagTest, AnyOneFlagRefusesEvenTheNearestTouch) {
    ASSERT_TRUE(gm().ClickEnable(RigPlus(1.0f)));
    game().*GetParam().flag = true;
    EXPECT_FALSE(gm().ClickEnable(RigPlus(1.0f)));
    EXPECT_FALSE(gm().ClickEnable(rig->transform()->position()));
    game().*GetParam().flag = false;
    // The gate opens again at the same place, so the flag alone was the reason for the refusal.
    EXPECT_TRUE(gm().ClickEnable(RigPlus(1.0f)));
}

INSTANTIATE_TEST_SUITE_P(SixFlags, GateFlagTest,
                         ::testing::Values(FlagCase{"Letter", &OneGame::NowLetterOpenFlg},
                                           FlagCase{"Item", &OneGame::NowItemOpenFlg},
                                           FlagCase{"Map", &OneGame::NowMapOpenFlg},
                                           FlagCase{"Hover", &OneGame::NowMouseHoverOnUI},
                                           FlagCase{"Clear", &OneGame::NowClearFlg},
                                           FlagCase{"GameOver", &OneGame::NowGameOverFlg}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerGateTest, TheGateChangesNothingAndFailsWithoutItsRig) {
    game().NowMapOpenFlg = true;
    (void)gm().ClickEnable(RigPlus(1.0f));
    EXPECT_TRUE(game().NowMapOpenFlg);
    gm()._fPSController = nullptr;
    // Without a rig there is no distance to measure, and the gate throws instead of answering
    // false.
    EXPECT_THROW((void)gm().ClickEnable(RigPlus(1.0f)), std::runtime_error);
}

}  // namespace
