/*
 * Runs the stage for 240 frames, four seconds, and checks that its flickering lamp, glowing light
 * and fan really change and hang in the right rooms. Start values are taken after the first warp
 * and compared with what the frames leave behind.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/play/distortedLight.h"
#include "game/play/fanRotate.h"
#include "game/play/lerpedLight.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

class StageMoodTest : public qhtest::StageTestWorld {};

TEST_F(StageMoodTest, ThePowerHouseLampFlickersTheTubeReactorGlowsAndTheBigFanTurns) {
    StartStageIn();
    auto* flicker = engine::FindObjectOfType<Quenhollow::distortedLight>();
    auto* glow = engine::FindObjectOfType<Quenhollow::lerpedLight>();
    auto* fan = engine::FindObjectOfType<Quenhollow::fanRotate>();
    ASSERT_NE(flicker, nullptr);
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(flicker->transform()->parent()->gameObject()->name(), "Room_No04");
    EXPECT_EQ(glow->transform()->parent()->gameObject()->name(), "Room_No06");
    EXPECT_EQ(fan->transform()->parent()->gameObject()->name(), "Room_No02");

    const engine::Color glowStart = glow->myLight->color;
    const engine::Quaternion fanStart = fan->transform()->localRotation;
    int flickerChanges = 0;
    engine::Color flickerLast = flicker->myLight->color;
    for (int i = 0; i < 240; ++i) {
        Step();
        // Compares with the previous frame, not the start, so a lamp that returns to its first
        // color still counts each change.
        if (flicker->myLight->color != flickerLast) ++flickerChanges;
        flickerLast = flicker->myLight->color;
    }
    EXPECT_GE(flickerChanges, 3);
    EXPECT_NE(glow->myLight->color, glowStart);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // Below 0.999 the fan stands more than about 5 degrees from its start.
    EXPECT_LT(std::abs(glm::dot(fan->transform()->localRotation, fanStart)), 0.999f);
}

}  // namespace
