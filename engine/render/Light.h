#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType : int32_t { Directional, Point };

class Light final : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }
};

}  // namespace engine
