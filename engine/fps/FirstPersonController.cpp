/*
 * Connects the rig and its camera to the mouse look, which holds the target rotations that
 * dragging turns.
 */
#include "engine/fps/FirstPersonController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {

// A camera assigned beforehand is kept; otherwise the first one found among the children is used.
void FirstPersonController::Start() {
    if (m_Camera == nullptr) m_Camera = gameObject()->GetComponentInChildren<Camera>();
    if (m_Camera != nullptr) m_MouseLook.Init(*transform(), *m_Camera->transform());
}

void FirstPersonController::MouseLookInit() {
    if (m_Camera == nullptr) m_Camera = gameObject()->GetComponentInChildren<Camera>();
    if (m_Camera == nullptr) return;  // a rig without a camera has no view to face
    Transform& cam = *m_Camera->transform();
    cam.localRotation = Quaternion(1, 0, 0, 0);
    // Retakes the targets after the reset; without this the next look would write the old pitch
    // back.
    m_MouseLook.Init(*transform(), cam);
}

void FirstPersonController::RotateView() {
    // An unset gate allows looking everywhere.
    if (clickGate && !clickGate(transform()->position())) return;
    if (!Input::GetMouseButton(0)) return;
    if (m_Camera == nullptr) return;
    m_MouseLook.LookRotation(*transform(), *m_Camera->transform());
}

}  // namespace engine
