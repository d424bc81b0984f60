#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"

namespace engine {

class RenderTexture;

// A view into the scene. The main camera is the first active, enabled camera marked main.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 200.0f;
    Color backgroundColor = Color(0.02f, 0.02f, 0.03f, 1.0f);
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is drawn
    int depth = 0;                      // cameras draw in ascending depth
    bool isMain = false;
    RenderTexture* targetTexture = nullptr;  // null: the screen

    static Camera* main();

    // A ray from the camera through a screen point (pixels, origin lower left).
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

protected:
    bool WantsUpdate() const override { return false; }
};

// A component on a camera's object that post-processes what the camera drew: OnRenderImage gets
// the camera's image and must write the result into dst (for example through Graphics::Blit).
class PostEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture* src, RenderTexture* dst) = 0;
};

}  // namespace engine
