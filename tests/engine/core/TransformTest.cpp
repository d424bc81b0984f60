#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/LifecycleTestWorld.h"

namespace {

using coretest::LifecycleTest;
using engine::GameObject;

TEST_F(LifecycleTest, WorldPositionFollowsTheParent) {
    GameObject* child = nullptr;
    BuildScene([&] {
        auto* parent = GameObject::Create("p");
        parent->transform()->localPosition = engine::Vector3(1, 2, 3);
        parent->transform()->localRotation = engine::quat::Euler(0, 90, 0);
        child = GameObject::Create("c", parent->transform());
        child->transform()->localPosition = engine::Vector3(0, 0, 1);
    });
    const engine::Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    child->transform()->SetPosition(engine::Vector3(0, 0, 0));
    EXPECT_NEAR(child->transform()->position().x, 0.0f, 1e-5f);
}

}  // namespace
