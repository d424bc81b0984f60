#pragma once
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    Vector3 point = Vector3(0.0f);
};

class Physics {
public:
    // Nearest collider on an active object that the ray hits within maxDistance; objects on the
    // "Ignore Raycast" layer are never hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e9f);
};

}  // namespace engine
