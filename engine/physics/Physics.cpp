/*
 * Finds the nearest hit by asking each enabled collider on the active scene's eligible objects for
 * its distance along the ray, keeping the smallest.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    Scene* scene = World::Current().activeScene();
    if (scene == nullptr) return best;
    for (const auto& obj : scene->objects()) {
        if (!obj->IsAlive() || !obj->activeInHierarchy() || obj->layer() == Layers::IgnoreRaycast) continue;
        for (const auto& c : obj->components()) {
            auto* collider = dynamic_cast<Collider*>(c.get());
            if (collider == nullptr || !collider->enabled()) continue;
            // A hit exactly at maxDistance counts. On a tie the collider found first stays.
            if (auto t = collider->Intersect(ray); t && *t <= maxDistance && (!best || *t < best->distance)) {
                // The distance serves as the ray parameter here, which holds only for a
                // unit-length direction.
                best = RaycastHit{collider, *t, ray.origin + ray.direction * *t};
            }
        }
    }
    return best;
}

}  // namespace engine
