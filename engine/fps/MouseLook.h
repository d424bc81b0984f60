#pragma once
#include "engine/math/Vector.h"

namespace engine {

class Transform;

// Turns the rig (yaw) and its camera (pitch) from the mouse axes while dragging.
class MouseLook {
public:
    float XSensitivity = 2.0f;
    float YSensitivity = 2.0f;
    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;
    float MaximumX = 90.0f;
    bool smooth = false;
    float smoothTime = 5.0f;
    bool lockCursor = true;
    // Frames whose axis values lie outside ±kAxisBound (a touch that jumps) or are not finite are
    // dropped whole.
    static constexpr float kAxisBound = 3.8f;

    void Init(const Transform& character, const Transform& camera);
    void LookRotation(Transform& character, Transform& camera);

    const Quaternion& characterTargetRot() const { return characterTargetRot_; }
    const Quaternion& cameraTargetRot() const { return cameraTargetRot_; }
    int cursorLockSteps() const { return cursorLockSteps_; }

private:
    Quaternion ClampRotationAroundXAxis(Quaternion q) const;
    void UpdateCursorLock() { ++cursorLockSteps_; }  // the desktop build never captures the cursor

    Quaternion characterTargetRot_ = Quaternion(1, 0, 0, 0);
    Quaternion cameraTargetRot_ = Quaternion(1, 0, 0, 0);
    int cursorLockSteps_ = 0;
};

}  // namespace engine
