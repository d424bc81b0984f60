#pragma once
#include <glm/mat4x4.hpp>

#include "engine/render/FrameScene.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Camera;
class SpriteRenderer;

// The pixels of a target that boxes cover, seen through a view-projection: each box is clipped to
// the view first (its part behind the camera is cut away, what lies beyond the target's sides is
// dropped), so a box behind the camera or off to the side adds nothing.
class ScreenBounds {
public:
    ScreenBounds(const glm::mat4& viewProjection, int width, int height);

    // The box [-0.5, 0.5]^3 of a model space (the engine's primitives all fit in it).
    void AddUnitBox(const glm::mat4& model);
    // Empty when nothing added lies in view.
    const PixelRect& rect() const { return rect_; }

private:
    // The extent of points in normalised device coordinates.
    struct Extent {
        float minX, minY, maxX, maxY;
        void Add(const glm::vec4& clip);
    };

    glm::mat4 viewProjection_;
    int width_, height_;
    PixelRect rect_;
};

// The pixels of a width x height target that `camera`'s objects (those on its culling mask) may
// cover. aspectOf(sprite) gives a sprite's width over its height, which only the backend knows.
template <class AspectOf>
PixelRect DrawnRect(const FrameScene& scene, const Camera& camera, int width, int height, AspectOf aspectOf);

}  // namespace engine

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

template <class AspectOf>
engine::PixelRect engine::DrawnRect(const FrameScene& scene, const Camera& camera, int width, int height, AspectOf aspectOf) {
    if (width <= 0 || height <= 0) return PixelRect{};
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    ScreenBounds bounds(camera.ProjectionMatrix(aspect) * camera.ViewMatrix(), width, height);
    for (const MeshRenderer* r : scene.meshes)
        if (camera.Draws(*r->gameObject())) bounds.AddUnitBox(r->transform()->localToWorldMatrix());
    for (const SpriteRenderer* s : scene.sprites) {
        if (!camera.Draws(*s->gameObject()) || !s->sprite) continue;
        bounds.AddUnitBox(s->transform()->localToWorldMatrix() * glm::scale(glm::mat4(1.0f), Vector3(aspectOf(*s), 1, 1)));
    }
    return bounds.rect();
}
