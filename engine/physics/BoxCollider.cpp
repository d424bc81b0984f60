/*
 * Tests a ray against a box by moving the ray into the box's local space and clipping it against
 * three pairs of faces. The hit is then carried back to world space to be measured.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Into the box's own space, where it is axis-aligned.
    const glm::mat4 toLocal = glm::inverse(transform()->localToWorldMatrix());
    const Vector3 o = Vector3(toLocal * glm::vec4(ray.origin, 1.0f)) - center;
    // The w of 0 keeps translation out of the direction. It is not normalised again, so under
    // scale its length differs from 1.
    const Vector3 d = Vector3(toLocal * glm::vec4(ray.direction, 0.0f));
    const Vector3 half = size * 0.5f;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Nearly parallel to this pair of faces: dividing would blow up, and the ray can only hit
        // if it already runs between them.
        if (std::abs(d[i]) < 1e-8f) {
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // The latest entry lies past the earliest exit, so the ray is never inside all three pairs
        // at once.
        if (tMin > tMax) return std::nullopt;
    }
    // From inside the box tMin is negative, so the exit face counts as the hit.
    const float tLocal = tMin >= 0.0f ? tMin : tMax;
    if (tLocal < 0.0f) return std::nullopt;
    // The local parameter is along an unnormalised direction; measure the world distance.
    const Vector3 localHit = o + d * tLocal + center;
    const Vector3 worldHit = Vector3(transform()->localToWorldMatrix() * glm::vec4(localHit, 1.0f));
    return glm::distance(ray.origin, worldHit);
}

}  // namespace engine
