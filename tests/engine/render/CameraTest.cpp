/*
 * Checks the rays a camera makes from screen points, how the main camera is chosen, and what
 * CopyFrom carries over. The tests build scenes through the TestWorld fixture and add cameras to
 * plain objects. Camera::main() is asked again after each change or new scene, so its answer must
 * follow the current state of the flags, the objects and the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Compares by distance, so one tolerance covers all three axes, and prints the actual vector on
// failure.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": " << actual.x << " " << actual.y << " " << actual.z;
}

class CameraTest : public qhtest::TestWorld {};

TEST_F(CameraTest, AScreenPointsRayStartsOnTheNearPlaneAndLeavesThroughThatPointOfTheView) {
    Camera* cam = nullptr;
    BuildScene([&] {
        GameObject* go = GameObject::Create("Eye");
        go->transform()->localPosition = Vector3(0, 1, -2);
        cam = go->AddComponent<Camera>();
    });
    // The headless screen is 1920 x 1080 pixels; the view is 60 degrees high.
    const float up = std::tan(glm::radians(30.0f));
    // The half width follows from the half height and the 16:9 shape: about 0.577 * 1.778 = 1.026
    // at a distance of 1.
    const float right = up * 1920.0f / 1080.0f;
    const engine::Ray centre = cam->ScreenPointToRay(Vector2(960, 540));
    // The ray starts on the near plane and not at the eye, so the origin lies nearClipPlane
    // further along +Z than the camera at z = -2.
    ExpectNear(centre.origin, Vector3(0, 1, -2 + cam->nearClipPlane), "centre origin");
    ExpectNear(centre.direction, Vector3(0, 0, 1), "centre");
    // Screen y grows upwards, so (0, 0) is the lower left corner and both offsets are negative.
    ExpectNear(cam->ScreenPointToRay(Vector2(0, 0)).direction, glm::normalize(Vector3(-right, -up, 1)), "lower left");
    ExpectNear(cam->ScreenPointToRay(Vector2(1920, 1080)).direction, glm::normalize(Vector3(right, up, 1)), "upper right");

    // A quarter turn to the right makes +X the forward direction while up stays up. The rays must
    // follow the transform as it is now.
    cam->transform()->localRotation = engine::quat::Euler(0, 90, 0);
    ExpectNear(cam->ScreenPointToRay(Vector2(960, 540)).direction, Vector3(1, 0, 0), "turned right");
    ExpectNear(cam->ScreenPointToRay(Vector2(960, 1080)).direction, glm::normalize(Vector3(1, up, 0)), "turned right, top");
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneMarkedMainOnAnActiveObject) {
    struct Case {
        const char* what;
        std::function<void(Camera* first)> change;
        const char* expected;  // name of the main camera's object, or "" for none
    };
    // The change is made after the scene is built, so a choice fixed when the cameras were added
    // would fail all but the first case.
    const Case cases[] = {
        {"as made", [](Camera*) {}, "First"},
        {"the first disabled", [](Camera* c) { c->SetEnabled(false); }, "Second"},
        {"the first on an inactive object", [](Camera* c) { c->gameObject()->SetActive(false); }, "Second"},
        {"the first no longer main", [](Camera* c) { c->isMain = false; }, "Second"},
    };
    for (const Case& c : cases) {
        Camera* first = nullptr;
        BuildScene([&] {
            // Made first but not marked main, so it must be passed over in each case.
            GameObject::Create("Plain")->AddComponent<Camera>();
            first = GameObject::Create("First")->AddComponent<Camera>();
            first->isMain = true;
            GameObject::Create("Second")->AddComponent<Camera>()->isMain = true;
        });
        c.change(first);
        // Stops the test here on a null result, because the next line dereferences it.
        ASSERT_NE(Camera::main(), nullptr) << c.what;
        EXPECT_EQ(Camera::main()->gameObject()->name(), c.expected) << c.what;
    }
}

TEST_F(CameraTest, ThereIsNoMainCameraWithoutOneMarkedMainOrAfterTheSceneWithItIsGone) {
    BuildScene([] { GameObject::Create("Plain")->AddComponent<Camera>(); });
    EXPECT_EQ(Camera::main(), nullptr);
    BuildScene([] { GameObject::Create("Main")->AddComponent<Camera>()->isMain = true; });
    EXPECT_NE(Camera::main(), nullptr);
    // Replacing the scene removes the marked camera, and main() must not go on returning a pointer
    // to it.
    BuildScene([] {}, "Empty");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CopyFromTakesTheViewButNeverTheTargetTheMainFlagOrTheEnabledState) {
    BuildScene([] {});
    GameObject* parent = GameObject::Create("Parent");
    // The moved and turned parent makes the eye's local placement differ from its world one, which
    // is (1, 3.5, 3). Copying local values would leave the other camera at (0, 1.5, 0).
    parent->transform()->localPosition = Vector3(1, 2, 3);
    parent->transform()->localRotation = engine::quat::Euler(0, 30, 0);
    GameObject* eye = GameObject::Create("Eye", parent->transform());
    eye->transform()->localPosition = Vector3(0, 1.5f, 0);
    auto* from = eye->AddComponent<Camera>();
    engine::RenderTexture theirs(8, 8);
    from->fieldOfView = 33;
    from->nearClipPlane = 0.2f;
    from->farClipPlane = 99;
    from->clearFlags = engine::CameraClearFlags::Depth;
    from->backgroundColor = Color(0.1f, 0.2f, 0.3f);
    from->cullingMask = 0x5;
    from->depth = 4;
    from->isMain = true;
    from->targetTexture = &theirs;

    auto* to = GameObject::Create("To")->AddComponent<Camera>();
    engine::RenderTexture mine(4, 4);
    // The receiving camera gets its own texture, is disabled and stays unmarked, the opposite of
    // the source in all three, so copying any of them would show.
    to->targetTexture = &mine;
    to->SetEnabled(false);
    to->CopyFrom(*from);

    // Compares world placement, since the receiving camera has no parent to share the offset with.
    EXPECT_NEAR(glm::distance(to->transform()->position(), from->transform()->position()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(to->transform()->forward(), from->transform()->forward()), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(to->fieldOfView, 33);
    EXPECT_FLOAT_EQ(to->nearClipPlane, 0.2f);
    EXPECT_FLOAT_EQ(to->farClipPlane, 99);
    EXPECT_EQ(to->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(to->backgroundColor, Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(to->cullingMask, 0x5u);
    EXPECT_EQ(to->depth, 4);
    // The last three checks are for what must stay as it was before the copy.
    EXPECT_EQ(to->targetTexture, &mine);
    EXPECT_FALSE(to->isMain);
    EXPECT_FALSE(to->enabled());
}

}  // namespace
