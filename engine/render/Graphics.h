#pragma once
#include "engine/math/Color.h"

namespace engine {

class GraphicsDevice;
class Material;
class RenderTexture;

// Full-screen passes and render-target clears, forwarded to the backend's graphics device. The
// backend's renderer installs its device while it draws; without one the calls do nothing.
class Graphics {
public:
    // Draws src into dst (null: the screen) through pass `pass` of the material's shader (no
    // material: a plain copy).
    static void Blit(RenderTexture* src, RenderTexture* dst, Material* material = nullptr, int pass = 0);

    // The running runtime's device slot (the runtime defines these): without a runtime there is
    // no device, and setting one does nothing.
    static void SetDevice(GraphicsDevice* device);
    static GraphicsDevice* device();
};

// Immediate clears of the active render target.
class GL {
public:
    static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor);
};

}  // namespace engine
