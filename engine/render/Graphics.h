#pragma once
#include "engine/math/Color.h"
#include "engine/render/PixelRect.h"

namespace engine {

class GraphicsDevice;
class Material;
class RenderTexture;

// Full-screen passes and render-target clears, forwarded to the backend's graphics device. The
// backend's renderer installs its device while it draws; without one the calls do nothing.
class Graphics {
public:
    // Draws src into dst (null: the screen) through pass `pass` of the material's shader (no
    // material: a plain copy; a copy of a target onto itself is already done and costs nothing).
    static void Blit(RenderTexture* src, RenderTexture* dst, Material* material = nullptr, int pass = 0);

    // Later clears, camera renders and blits touch only `rect` of their target (see
    // GraphicsDevice::SetScissor); an empty one makes them free. ResetScissor: all of the target.
    static void SetScissor(const PixelRect& rect);
    static void ResetScissor();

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
