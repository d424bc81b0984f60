#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

struct Ray;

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

}  // namespace engine
