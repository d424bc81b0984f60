#pragma once
#include "engine/math/Color.h"
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

// Darkens the screen towards its corners: intensity 0 leaves the image as it is, 1 leaves only
// a small bright middle; smoothness widens the shaded band.
class Vignette final : public PostProcessEffectSettings {
public:
    float intensity = 0.0f;
    float smoothness = 0.4f;
    Color color = Color::Black();
};

}  // namespace engine
