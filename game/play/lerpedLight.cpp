/*
 * Moves a blend factor up or down each frame, colours the light from it, and turns round when the
 * light's colour equals either end.
 */
#include "game/play/lerpedLight.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/play/OwnLight.h"

namespace Quenhollow {

void lerpedLight::Awake() {
    myLight = &OwnLight(*this, "lerpedLight");
    baseColor = myLight->color;
}

void lerpedLight::Update() {
    if (myLight == nullptr) return;
    const float step = blinkFrequency * engine::Time::deltaTime;
    if (direction >= 1) {
        lerper += step;
    } else if (direction < 0) {
        lerper -= step;
    }
    // lerper itself keeps its overshoot: 1.02 blends as 1, and the way back starts from 1.02.
    myLight->color = engine::Color::Lerp(baseColor, distortColor, std::clamp(lerper, 0.0f, 1.0f));
    if (myLight->color == distortColor) direction = -1;
    // With two equal colours this test comes second and wins.
    if (myLight->color == baseColor) direction = 1;
}

}  // namespace Quenhollow
