#pragma once
#include <array>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class Light;
}

namespace engine::sdl {

// The scene's lights as the lit shaders take them, gathered once per frame. Colours are
// multiplied by intensity; a directional light shines along its object's +Z.
struct SceneLights {
    static constexpr int kMaxPoint = 16;
    static constexpr int kMaxDirectional = 4;
    // Light every surface gets, so nothing outside the lamps' reach is pitch black.
    static constexpr float kAmbient = 0.22f;

    int pointCount = 0;
    std::array<Vector4, kMaxPoint> pointPositionRange{};  // xyz position, w range
    std::array<Vector3, kMaxPoint> pointColor{};
    int directionalCount = 0;
    std::array<Vector3, kMaxDirectional> directionalDirection{};
    std::array<Vector3, kMaxDirectional> directionalColor{};

    // Returns false when some lights did not fit (the first ones in hierarchy order are kept).
    bool Gather(const std::vector<Light*>& lights);
};

}  // namespace engine::sdl
