/*
 * Turns wheel movement into a new field of view through a per-frame stream: a value that passes
 * the ad check and lies outside the tolerance goes on to Zoom. Start takes the camera that Zoom
 * and InitFOV both write to, so the warp in GameManager, which calls InitFOV, needs Start to have
 * run first.
 */
#include "game/play/CameraZoomController.h"

#include <stdexcept>

#include "engine/ads/AdService.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/rx/EveryUpdate.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

namespace {

// The designer parameters, read at each use.
const GameInfo& Params() {
    const GameManager& manager = RequireGameManager();
    if (!manager._GISO) throw std::runtime_error("CameraZoomController: the GameManager has no GameInfo (_GISO)");
    return *manager._GISO;
}

}  // namespace

void CameraZoomController::Start() {
    _camera = GetComponent<engine::Camera>();
    engine::EveryUpdate(this)
        .Select([](const engine::Unit&) { return engine::Input::GetAxis("Mouse ScrollWheel"); })
        .Where([](const float& x) {
            // An ad on screen takes the wheel too; dialogs and the map leave it free.
            if (engine::AdService::Current().AdOnScreen()) return false;
            const float tolerance = Params().TOLERANCE_MOUSE_WHEEL;
            return x > tolerance || x < -tolerance;
        })
        .Subscribe([this](const float& x) { Zoom(x); })
        .AddTo(this);
}

void CameraZoomController::Zoom(float x) {
    if (_camera == nullptr) throw std::runtime_error("CameraZoomController: no camera on " + name());
    const GameInfo& params = Params();
    const float fov = _camera->fieldOfView;
    // The step is a share of the current view, so steps shrink as the view narrows: at a speed of
    // 0.5, x = 0.1 takes 60 to 57, then 57 to 54.15.
    const float next = fov - fov * x * params.CAMERA_ZOOM_SPEED;
    // FOV_MAXZOOM is the lower limit, since a smaller angle shows things closer.
    if (next < params.FOV_MAXZOOM) {
        _camera->fieldOfView = params.FOV_MAXZOOM;
    } else if (next > params.FOV_NOR) {
        _camera->fieldOfView = params.FOV_NOR;
    } else {
        _camera->fieldOfView = next;
    }
}

void CameraZoomController::InitFOV() {
    if (_camera == nullptr) throw std::runtime_error("CameraZoomController: InitFOV before the component started on " + name());
    _camera->fieldOfView = Params().FOV_NOR;
}

}  // namespace Quenhollow
