#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

struct Sprite;

enum class PrimitiveMesh : int32_t { Cube, Plane, Quad, Cylinder, Sphere };

// Base of what draws into a scene camera. `sharedMaterial` may be shared between renderers;
// `material()` gives this renderer its own copy on first use, as changes to one object should not
// leak into others.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();
    Material* material() {
        if (!ownsMaterial_) {
            sharedMaterial = std::make_shared<Material>(*sharedMaterial);
            ownsMaterial_ = true;
        }
        return sharedMaterial.get();
    }

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }

private:
    bool ownsMaterial_ = false;
};

// A primitive mesh (1 unit in size, centred) drawn with the material.
class MeshRenderer final : public Renderer {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
};

// A picture on a quad in the scene (1 unit high, width by the picture's aspect), facing -Z.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
};

enum class LightType : int32_t { Directional, Point };

class Light final : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }
};

}  // namespace engine
