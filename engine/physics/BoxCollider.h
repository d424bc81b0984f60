/*
 * A box shape whose size holds full edge lengths, in its object's local space.
 */
#pragma once
#include <optional>

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 size = Vector3(1.0f);
    std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
