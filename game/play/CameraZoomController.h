#pragma once
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace Quenhollow {

// On the player camera: the mouse wheel narrows or widens the field of view between the designer's
// limits, and every warp brings it back to the normal view.
class CameraZoomController : public engine::Component {
public:
    // The field of view back to FOV_NOR. Needs the camera taken when the component started.
    void InitFOV();

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }  // the wheel comes in through a per-frame stream

private:
    // One wheel step of size x (already past the tolerance).
    void Zoom(float x);

    engine::Camera* _camera = nullptr;
};

}  // namespace Quenhollow
