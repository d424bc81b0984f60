/*
 * Solves the ray and sphere equation in world space, after scaling the radius and moving the
 * centre there.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 scale = glm::abs(transform()->lossyScale());
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 c = Vector3(transform()->localToWorldMatrix() * glm::vec4(center, 1.0f));
    const Vector3 oc = ray.origin - c;
    // With a unit direction the quadratic's leading coefficient is 1, so its roots are -b - s and
    // -b + s.
    const float b = glm::dot(oc, ray.direction);
    const float cc = glm::dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0.0f) return std::nullopt;
    const float s = std::sqrt(disc);
    // A ray starting inside takes the far root: from the centre with r = 0.5, t is 0.5.
    const float t = -b - s >= 0.0f ? -b - s : -b + s;
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace engine
