/*
 * Checks how FirstPersonController comes by its camera: left without one, it has found the one
 * below its rig once a frame has run, and if there is none it carries on without.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fps/FirstPersonController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

class FirstPersonControllerTest : public qhtest::TestWorld {};

TEST_F(FirstPersonControllerTest, ItFindsTheCameraBelowTheRigWhenNoneIsGiven) {
    engine::FirstPersonController* fps = nullptr;
    engine::Camera* camera = nullptr;
    BuildScene([&] {
        GameObject* rig = GameObject::Create("Rig");
        fps = rig->AddComponent<engine::FirstPersonController>();
        // The camera sits two levels down and is added after the controller, so a search of direct
        // children, or one made during AddComponent, would miss it.
        GameObject* head = GameObject::Create("Head", rig->transform());
        camera = GameObject::Create("Eye", head->transform())->AddComponent<engine::Camera>();
    });
    Step();
    EXPECT_EQ(fps->m_Camera, camera);
}

TEST_F(FirstPersonControllerTest, ARigWithoutACameraNeitherLooksNorFailsWhenAskedToFaceAhead) {
    engine::FirstPersonController* fps = nullptr;
    BuildScene([&] { fps = GameObject::Create("Rig")->AddComponent<engine::FirstPersonController>(); });
    Step();
    fps->MouseLookInit();
    engine::Input::SetMouseButton(0, true);
    engine::Input::AddAxis("Mouse X", 1.0f);
    fps->RotateView();
    EXPECT_EQ(fps->m_Camera, nullptr);
    // With w written first this is the identity: held button and mouse movement together turned
    // nothing.
    EXPECT_EQ(fps->transform()->localRotation, engine::Quaternion(1, 0, 0, 0));
}

}  // namespace
