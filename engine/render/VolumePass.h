#pragma once
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class GraphicsDevice;
class PostProcessVolume;

// Draws the active effects of the scene's post-processing volumes over the screen, as
// full-screen passes: the vignette with the "Vignette" shader (_Intensity, _Smoothness, _Color).
class VolumePass {
public:
    static constexpr const char* kVignetteShader = "Vignette";

    void Draw(const std::vector<PostProcessVolume*>& volumes, GraphicsDevice& device);

private:
    Material vignette_{kVignetteShader};
};

}  // namespace engine
