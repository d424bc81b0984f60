#pragma once
#include "engine/math/Color.h"

namespace engine {

class GraphicsDevice;
class Material;
class RenderTexture;

// Full-screen passes and render-target clears, forwarded to the backend's graphics device. The
// backend installs its device while it lives; without one (a bare test world) the calls do
// nothing.
class Graphics {
public:
    // Draws src into dst (null: the screen) through pass `pass` of the material's shader (no
    // material: a plain copy).
    static void Blit(RenderTexture* src, RenderTexture* dst, Material* material = nullptr, int pass = 0);

    static void SetDevice(GraphicsDevice* device) { device_ = device; }
    static GraphicsDevice* device() { return device_; }

private:
    static inline GraphicsDevice* device_ = nullptr;
};

// Immediate clears of the active render target.
class GL {
public:
    static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor);
};

}  // namespace engine
