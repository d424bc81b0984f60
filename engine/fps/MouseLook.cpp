/*
 * Accumulates mouse movement into two target rotations, yaw for the character and pitch for the
 * camera, and writes them to the transforms. Init must run first, and again after outside code
 * turns either transform, because LookRotation builds on its stored targets and overwrites what
 * the transforms hold.
 */
#include "engine/fps/MouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace engine {

void MouseLook::Init(const Transform& character, const Transform& camera) {
    characterTargetRot_ = character.localRotation;
    cameraTargetRot_ = camera.localRotation;
}

void MouseLook::LookRotation(Transform& character, Transform& camera) {
    const float x = Input::GetAxis("Mouse X");
    const float y = Input::GetAxis("Mouse Y");
    // A device can send NaN or infinity too; one such frame would leave the view broken for good.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // NaN compares false against both bounds, so this test alone would let it through.
    if (x < -kAxisBound || x > kAxisBound || y < -kAxisBound || y > kAxisBound) return;

    const float yRot = x * XSensitivity;
    const float xRot = y * YSensitivity;
    characterTargetRot_ = characterTargetRot_ * glm::angleAxis(glm::radians(yRot), Vector3(0, 1, 0));
    // The minus makes a positive Mouse Y turn the camera by a negative angle about X: 1.5 at
    // sensitivity 2 gives -3 degrees.
    cameraTargetRot_ = cameraTargetRot_ * glm::angleAxis(glm::radians(-xRot), Vector3(1, 0, 0));
    if (clampVerticalRotation) cameraTargetRot_ = ClampRotationAroundXAxis(cameraTargetRot_);

    if (smooth) {
        // The cap at 1 keeps a long frame from overshooting the target; a larger smoothTime closes
        // the gap faster.
        const float t = std::clamp(smoothTime * Time::deltaTime, 0.0f, 1.0f);
        character.localRotation = glm::slerp(character.localRotation, characterTargetRot_, t);
        camera.localRotation = glm::slerp(camera.localRotation, cameraTargetRot_, t);
    } else {
        character.localRotation = characterTargetRot_;
        camera.localRotation = cameraTargetRot_;
    }
    if (lockCursor) UpdateCursorLock();
}

Quaternion MouseLook::ClampRotationAroundXAxis(Quaternion q) const {
    // Normalise so w is 1, read the angle about X, clamp it, write it back.
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    // With w at 1, x is the tangent of half the angle: a pitch of 120 degrees gives 1.732, clamps
    // to 90 and goes back as 1.
    float angleX = 2.0f * glm::degrees(std::atan(q.x));
    angleX = std::clamp(angleX, MinimumX, MaximumX);
    q.x = std::tan(0.5f * glm::radians(angleX));
    return glm::normalize(q);
}

}  // namespace engine
