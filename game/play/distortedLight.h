#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Light;
}

namespace Quenhollow {

// Makes the light on its object flicker: it jumps to distortColor and back at random intervals
// between half of blinkFrequency and the whole of it.
class distortedLight : public engine::Component {
public:
    // Set by the scene
    engine::Color distortColor = engine::Color::White();
    float blinkFrequency = 1.0f;  // seconds, the longest interval between two switches

    engine::Color baseColor = engine::Color::White();  // the light's own colour, taken when it wakes
    float blinkIterator = 0.0f;                        // seconds counted towards the next switch
    engine::Light* myLight = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quenhollow
