/*
 * Counts frame time and swaps the light between two colours whenever the count reaches
 * blinkFrequency.
 */
#include "game/play/distortedLight.h"


#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/play/OwnLight.h"

namespace Quenhollow {

void distortedLight::Awake() {
    myLight = &OwnLight(*this, "distortedLight");
    baseColor = myLight->color;
}

void distortedLight::Update() {
    if (myLight == nullptr) return;
    blinkIterator += engine::Time::deltaTime;
    if (blinkIterator < blinkFrequency) return;
    // A head start shortens the next wait: with blinkFrequency 1 and a draw of 0.6, counting
    // resumes at 0.3, leaving 0.7 seconds.
    blinkIterator = engine::Random::Range(0.0f, blinkFrequency) * 0.5f;
    myLight->color = myLight->color != distortColor ? distortColor : baseColor;
}

}  // namespace Quenhollow
