#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/render/PixelRect.h"

namespace engine {

class RenderTexture;
class Shader;

// What a camera does to its target before it draws.
enum class CameraClearFlags : int32_t {
    Skybox = 1,      // as SolidColor: this engine has no sky
    SolidColor = 2,  // colour (the background) and depth
    Depth = 3,       // depth only
    Nothing = 4,     // draws over what the target holds
};

// A view into the scene. The main camera is the first active, enabled camera marked main.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 200.0f;
    Color backgroundColor = Color(0.02f, 0.02f, 0.03f, 1.0f);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is drawn
    int depth = 0;                      // cameras draw in ascending depth
    bool isMain = false;
    RenderTexture* targetTexture = nullptr;  // null: the screen

    static Camera* main();

    // Takes other's world position and orientation, field of view, clip planes, clear and culling
    // settings and depth. Never its target texture, its main flag or whether it is enabled.
    void CopyFrom(const Camera& other);
    // Whether go's layer is on the culling mask (a layer outside 0..31 never is).
    bool Draws(const GameObject& go) const;
    // Draws now, enabled or not, into targetTexture (null: the screen), every object drawn with
    // the replacement shader (see GraphicsDevice::RenderCamera for the tag). Valid while a frame
    // is rendered (from a post effect); does nothing without a renderer.
    void RenderWithShader(const Shader& shader, const std::string& replacementTag);
    // The pixels of a width x height target that this camera's objects (on its culling mask) may
    // cover as it stands now, each object's bounds clipped to the view first; empty when none is
    // in view. Valid while a frame is rendered (from a post effect); empty without a renderer.
    PixelRect DrawnRect(int width, int height) const;

    // A ray from the camera through a screen point (pixels, origin lower left).
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    // Where a world point shows on the screen: x, y in pixels (origin lower left) and z its depth
    // along the view (at or below the near plane: it is not in front of the camera).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }
};

// A component on a camera's object that post-processes what the camera drew: OnRenderImage gets
// the camera's image and must write the result into dst (for example through Graphics::Blit).
class PostEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture* src, RenderTexture* dst) = 0;
    // True for an effect that only draws over the image and never reads it: it is given
    // src == dst (the camera draws straight into its own target, with no copy in between) and
    // must not sample src.
    virtual bool OnlyAddsToImage() const { return false; }
};

}  // namespace engine
