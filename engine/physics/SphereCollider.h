/*
 * A sphere shape whose radius is in local units, before scale is applied.
 */
#pragma once
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
