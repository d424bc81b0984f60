#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

struct RaycastHit {
    class Collider* collider = nullptr;
    float distance = 0.0f;
    Vector3 point = Vector3(0.0f);
};

// A shape that pointer rays hit. Shapes follow their object's world position and scale
// (rotation is applied to boxes; spheres take the largest scale axis).
class Collider : public Component {
public:
    Vector3 center = Vector3(0.0f);
    // Distance along the ray to the shape, if the ray hits it.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

class BoxCollider final : public Collider {
public:
    Vector3 size = Vector3(1.0f);
    std::optional<float> Intersect(const Ray& ray) const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    std::optional<float> Intersect(const Ray& ray) const override;
};

class Physics {
public:
    // Nearest collider on an active object that the ray hits within maxDistance; objects on the
    // "Ignore Raycast" layer are never hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e9f);
};

}  // namespace engine
