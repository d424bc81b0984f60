#pragma once
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Light;
class MeshRenderer;
class PostProcessVolume;
class Scene;
class SpriteRenderer;
class Transform;

// What one frame draws, gathered in one walk over the active scene's hierarchy: enabled
// components on active objects only. The lists are kept from frame to frame (no allocation once
// they have grown).
struct FrameScene {
    std::vector<Camera*> cameras;  // ascending depth; equal depths in hierarchy order
    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<Light*> lights;
    std::vector<Canvas*> canvases;  // ascending sortingOrder; equal orders in hierarchy order
    std::vector<PostProcessVolume*> volumes;

    void Collect(const Scene* scene);

private:
    void Visit(const Transform* t);
};

}  // namespace engine
