/*
 * Copies the scene's lights into fixed arrays, one set for directional lights and one for the
 * rest, which are handled as point lights. Gather starts over on each call by resetting the
 * counts; old entries stay behind them, so readers must stop at the counts.
 */
#include "engine/backends/sdl/SceneLights.h"

#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace engine::sdl {

bool SceneLights::Gather(const std::vector<Light*>& lights) {
    pointCount = 0;
    directionalCount = 0;
    bool allFit = true;
    for (const Light* light : lights) {
        const Vector3 color = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        if (light->type == LightType::Directional) {
            // A full set skips the light but not the loop: after a fifth directional light, point
            // lights are still taken.
            if (directionalCount == kMaxDirectional) {
                allFit = false;
                continue;
            }
            directionalDirection[static_cast<size_t>(directionalCount)] = glm::normalize(light->transform()->forward());
            directionalColor[static_cast<size_t>(directionalCount)] = color;
            ++directionalCount;
        } else {
            if (pointCount == kMaxPoint) {
                allFit = false;
                continue;
            }
            pointPositionRange[static_cast<size_t>(pointCount)] = Vector4(light->transform()->position(), light->range);
            pointColor[static_cast<size_t>(pointCount)] = color;
            ++pointCount;
        }
    }
    return allFit;
}

}  // namespace engine::sdl
