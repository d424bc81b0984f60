#include "game/play/distortedLight.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderers.h"

namespace Quenhollow {

void distortedLight::Awake() {
    myLight = GetComponent<engine::Light>();
    if (myLight == nullptr) throw std::runtime_error("distortedLight: " + name() + " has no Light");
    baseColor = myLight->color;
}

void distortedLight::Update() {
    if (myLight == nullptr) return;
    blinkIterator += engine::Time::deltaTime;
    if (blinkIterator < blinkFrequency) return;
    blinkIterator = engine::Random::Range(0.0f, blinkFrequency) * 0.5f;
    myLight->color = myLight->color != distortColor ? distortColor : baseColor;
}

}  // namespace Quenhollow
