/*
 * Checks how mouse movement turns the view: yaw goes to the rig and pitch to the camera. Drag
 * plays a scripted drag over whole frames, while the non-finite test calls LookRotation directly
 * between its own Input::BeginFrame calls. The expected angles rest on two degrees for each axis
 * unit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fps/FirstPersonController.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

// glm takes this angle from an arcsine, so it stays within -90 to 90 degrees and folds back beyond
// that. It suits the small yaws used here, the largest being 7.6.
float YawDegrees(const engine::Quaternion& q) { return glm::degrees(glm::eulerAngles(q).y); }

class MouseLookTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([this] {
            GameObject* rig = GameObject::Create("Rig");
            fps = rig->AddComponent<engine::FirstPersonController>();
            // Reads gateOpen at each call, so a test can open or shut the gate after the scene is
            // built.
            fps->clickGate = [this](const engine::Vector3&) { return gateOpen; };
            GameObject* camObj = GameObject::Create("Camera", rig->transform());
            camObj->AddComponent<engine::Camera>()->isMain = true;
        });
        // One frame has to pass before m_Camera is set, and the tests dereference it.
        Step();
    }
    // dx and dy apply to each of the frames, not to the drag as a whole. The extra step runs the
    // frame in which the button is up again.
    void Drag(float dx, float dy, int frames) {
        runtime->SetScript(engine::ScriptRunner::FromText("drag " + std::to_string(dx) + " " + std::to_string(dy) + " " +
                                                          std::to_string(frames)));
        Step(frames + 1);
    }
    engine::FirstPersonController* fps = nullptr;
    bool gateOpen = true;
};

TEST_F(MouseLookTest, AFrameBeyondTheAxisBoundTurnsNothingWhileTheBoundItselfTurns) {
    // 3.9 is dropped whole; cut down to the bound it would still turn the rig. The dropped frame
    // adds no cursor lock step either, whereas 3.8 below turns 3.8 * 2 = 7.6 degrees and adds one.
    Drag(3.9f, 0.0f, 1);
    EXPECT_NEAR(YawDegrees(fps->transform()->localRotation), 0.0f, 1e-4f);
    EXPECT_EQ(fps->m_MouseLook.cursorLockSteps(), 0);
    Drag(3.8f, 0.0f, 1);
    EXPECT_NEAR(YawDegrees(fps->transform()->localRotation), 7.6f, 1e-3f);
    EXPECT_EQ(fps->m_MouseLook.cursorLockSteps(), 1);
}

TEST_F(MouseLookTest, ANonFiniteFrameFromTheDeviceTurnsNothingAndLaterFramesStillTurn) {
    engine::Transform& rig = *fps->transform();
    engine::Transform& camera = *fps->m_Camera->transform();
    auto look = [&](float x, float y) {
        engine::Input::BeginFrame();
        engine::Input::AddAxis("Mouse X", x);
        engine::Input::AddAxis("Mouse Y", y);
        fps->m_MouseLook.LookRotation(rig, camera);
    };
    // Each bad value goes through each axis by itself. A NaN taken into a rotation would stay,
    // since later turns are multiplied onto it.
    for (const float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        look(bad, 0.0f);
        look(0.0f, bad);
    }
    EXPECT_EQ(rig.localRotation, engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(camera.localRotation, engine::Quaternion(1, 0, 0, 0));
    look(1.0f, 0.0f);
    EXPECT_NEAR(YawDegrees(rig.localRotation), 2.0f, 1e-3f);
}

TEST_F(MouseLookTest, TheGateAndTheButtonBothHoldTheViewStill) {
    gateOpen = false;
    // With the gate open this drag would give 5 * 1 * 2 = 10 degrees.
    Drag(1.0f, 0.0f, 5);
    EXPECT_NEAR(YawDegrees(fps->transform()->localRotation), 0.0f, 1e-4f);
    gateOpen = true;
    engine::Input::AddAxis("Mouse X", 1.0f);  // movement without the button held
    Step();
    EXPECT_NEAR(YawDegrees(fps->transform()->localRotation), 0.0f, 1e-4f);
}

TEST_F(MouseLookTest, PitchIsClampedAtNinetyDegreesAndInitFacesLevel) {
    Drag(0.0f, 3.0f, 40);  // 240 degrees upwards asked for
    const engine::Quaternion cam = fps->m_Camera->transform()->localRotation;
    // For a turn about X alone, x is the sine and w the cosine of half the angle, so twice the
    // arctangent of x / w gives the pitch. Upwards is negative.
    const float pitch = glm::degrees(2.0f * std::atan(cam.x / cam.w));
    EXPECT_NEAR(pitch, -90.0f, 0.01f);
    // Levels the camera at once, without waiting for a frame.
    fps->MouseLookInit();
    EXPECT_EQ(fps->m_Camera->transform()->localRotation, engine::Quaternion(1, 0, 0, 0));
}

}  // namespace
