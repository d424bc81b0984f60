// The flickering and gliding lights and the turning fan.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/play/distortedLight.h"
#include "game/play/fanRotate.h"
#include "game/play/lerpedLight.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using Quenhollow::distortedLight;
using Quenhollow::fanRotate;
using Quenhollow::lerpedLight;

const Color kScene(0.2f, 0.3f, 0.4f, 1.0f);
const Color kRed(1.0f, 0.1f, 0.0f, 1.0f);

class AmbientEffectsTest : public qhtest::TestWorld {
protected:
    template <class Effect>
    Effect* MakeLight(Color distort, float frequency) {
        Effect* effect = nullptr;
        BuildScene([&] {
            auto* light = engine::GameObject::Create("Lamp")->AddComponent<engine::Light>();
            light->color = kScene;
            effect = light->gameObject()->AddComponent<Effect>();
            effect->distortColor = distort;
            effect->blinkFrequency = frequency;
        });
        light = effect->myLight;
        return effect;
    }
    // Frames in which the light's colour changed, over `frames` frames.
    int Switches(int frames) {
        int switches = 0;
        for (int i = 0; i < frames; ++i) {
            const Color before = light->color;
            Step();
            if (light->color != before) ++switches;
        }
        return switches;
    }
    engine::Light* light = nullptr;
};

TEST_F(AmbientEffectsTest, AFlickeringLightFirstSwitchesAfterTheIntervalThenWithinHalfToAllOfIt) {
    MakeLight<distortedLight>(kRed, 1.0f);
    EXPECT_EQ(light->color, kScene);
    Step(59);
    EXPECT_EQ(light->color, kScene);
    Step(2);  // one second, and a frame at most
    EXPECT_EQ(light->color, kRed);
    // Later switches come 0.5 to 1 s (and a frame) apart, alternating between the two colours.
    for (int n = 0; n < 20; ++n) {
        const Color shown = light->color;
        int frames = 0;
        while (light->color == shown && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(light->color, shown == kRed ? kScene : kRed);
        EXPECT_GE(frames, 30);
        EXPECT_LE(frames, 61);
    }
}

TEST_F(AmbientEffectsTest, FlickerCornerCases) {
    // No interval: a switch every frame.
    MakeLight<distortedLight>(kRed, 0.0f);
    EXPECT_EQ(Switches(10), 10);
    // Flickering to its own colour: never a visible change.
    MakeLight<distortedLight>(kScene, 0.2f);
    EXPECT_EQ(Switches(300), 0);
    EXPECT_EQ(light->color, kScene);
}

TEST_F(AmbientEffectsTest, AGlidingLightReachesItsColourAfterOneIntervalAndIsBackAfterAboutTwo) {
    auto* glide = MakeLight<lerpedLight>(kRed, 1.0f);
    // Frames until the light shows `colour`, at most `limit`.
    auto framesUntil = [&](const Color& colour, int limit) {
        int frames = 0;
        while (light->color != colour && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    };
    Step(30);
    EXPECT_NEAR(light->color.r, (kScene.r + kRed.r) / 2, 0.03f);
    const int there = 30 + framesUntil(kRed, 100);
    EXPECT_GE(there, 59);
    EXPECT_LE(there, 62);  // one second, give or take a frame
    EXPECT_EQ(glide->direction, -1);
    const int back = there + framesUntil(kScene, 100);
    EXPECT_GE(back, 119);
    EXPECT_LE(back, 124);  // about two seconds
    EXPECT_EQ(glide->direction, 1);
    EXPECT_LE(framesUntil(kRed, 100), 63);  // and on again
}

TEST_F(AmbientEffectsTest, AGlideBetweenEqualColoursKeepsGoingUpAndStaysAtTheColour) {
    auto* glide = MakeLight<lerpedLight>(kScene, 1.0f);
    Step(180);
    EXPECT_EQ(glide->direction, 1);
    EXPECT_NEAR(glide->lerper, 3.0f, 0.01f);
    EXPECT_EQ(light->color, kScene);
}

TEST_F(AmbientEffectsTest, AFanTurnsAboutItsOwnAxesAtItsSpeedAndAStillFanNeverMoves) {
    fanRotate* fan = nullptr;
    fanRotate* still = nullptr;
    BuildScene([&] {
        engine::GameObject* tilted = engine::GameObject::Create("Fan");
        tilted->transform()->localRotation = engine::quat::Euler(0.0f, 0.0f, 90.0f);  // lying on its side
        fan = tilted->AddComponent<fanRotate>();
        fan->rotationSpeed = engine::Vector3(0, 90, 0);
        still = engine::GameObject::Create("Still")->AddComponent<fanRotate>();
        still->transform()->localRotation = engine::quat::Euler(10.0f, 20.0f, 30.0f);
    });
    const engine::Vector3 axis = fan->transform()->up();  // its own vertical axis, now sideways
    const engine::Vector3 facing = fan->transform()->forward();
    const engine::Quaternion stillBefore = still->transform()->localRotation;
    Step(60);
    // A quarter turn about its own up: that axis stays, its forward is turned by 90 degrees.
    EXPECT_NEAR(glm::distance(fan->transform()->up(), axis), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(fan->transform()->forward(), facing), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(fan->transform()->forward(), glm::cross(axis, facing)), 1.0f, 1e-4f);
    EXPECT_EQ(still->transform()->localRotation, stillBefore);
}

}  // namespace
