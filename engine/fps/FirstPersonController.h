#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/fps/MouseLook.h"

namespace engine {

class Camera;

// The player rig's controller. The game moves the rig only by warping it, so of a full
// first-person controller only the look remains: each frame RotateView turns the view while the
// first mouse button is held and the game's gate allows it.
class FirstPersonController final : public Component {
public:
    MouseLook m_MouseLook;
    Camera* m_Camera = nullptr;  // the player camera, a child of the rig
    // Whether touching (and so looking) is allowed, asked with the rig's position. Set by the game.
    std::function<bool(const Vector3&)> clickGate;

    // Faces the view straight ahead along the rig and restarts the look from there.
    void MouseLookInit();
    void RotateView();

protected:
    void Start() override;
    void Update() override { RotateView(); }
};

}  // namespace engine
