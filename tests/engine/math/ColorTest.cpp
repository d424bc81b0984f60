#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;

TEST(ColorTest, EqualityIsApproximateSoABlendToTheEndEqualsTheEnd) {
    // Exact float comparison fails for many grey pairs once blended all the way; count them all.
    int unequal = 0;
    for (int a = 0; a <= 255; a += 3) {
        for (int b = 0; b <= 255; b += 5) {
            const Color x(a / 255.0f, a / 255.0f, a / 255.0f);
            const Color y(b / 255.0f, b / 255.0f, b / 255.0f);
            if (!(Color::Lerp(x, y, 1.0f) == y)) ++unequal;
        }
    }
    EXPECT_EQ(unequal, 0);
}

TEST(ColorTest, ColoursFurtherApartThanTheToleranceDiffer) {
    struct Case {
        Color a, b;
        bool equal;
    };
    const Case cases[] = {
        {Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f, 0.5f, 0.5f, 1), true},
        {Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f + 5e-6f, 0.5f, 0.5f, 1), true},   // 2.5e-11 squared
        {Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f + 2e-5f, 0.5f, 0.5f, 1), false},  // 4e-10 squared
        {Color(1, 1, 1, 1), Color(1, 1, 1, 0), false},                            // alpha counts
        {Color::White(), Color::Black(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.r << " " << c.b.r << " " << c.b.a;
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

class TransformRotateTest : public qhtest::TestWorld {};

TEST_F(TransformRotateTest, RotateTurnsAboutTheObjectsOwnAxes) {
    BuildScene([] {});
    engine::GameObject* go = engine::GameObject::Create("Fan");
    engine::Transform* t = go->transform();
    // Tipped forward first: its own up now points along world +Z (towards the viewer's forward).
    t->localRotation = engine::quat::Euler(90.0f, 0.0f, 0.0f);
    const engine::Vector3 ownUp = t->up();
    t->Rotate(engine::Vector3(0.0f, 90.0f, 0.0f));
    // A turn about its own up leaves that axis where it was and swings its forward about it.
    EXPECT_NEAR(glm::distance(t->up(), ownUp), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(t->forward(), engine::Vector3(1, 0, 0)), 1.0f, 1e-5f);

    // Four quarter turns make a whole one.
    const engine::Quaternion before = t->localRotation;
    for (int i = 0; i < 4; ++i) t->Rotate(engine::Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_NEAR(std::abs(glm::dot(before, t->localRotation)), 1.0f, 1e-5f);
}

}  // namespace
