#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Light;
}

namespace Quenhollow {

// Makes the light on its object glide to distortColor and back, one way in 1 / blinkFrequency
// seconds.
class lerpedLight : public engine::Component {
public:
    // Set by the scene
    engine::Color distortColor = engine::Color::White();
    float blinkFrequency = 1.0f;  // change of the blend factor per second

    engine::Color baseColor = engine::Color::White();  // the light's own colour, taken when it wakes
    float lerper = 0.0f;  // the blend factor; it may pass either end by a frame's step
    engine::Light* myLight = nullptr;
    int32_t direction = 1;  // +1 towards distortColor, -1 back

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quenhollow
