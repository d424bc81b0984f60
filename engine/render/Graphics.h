#pragma once
#include <functional>

namespace engine {

class Material;
class RenderTexture;

// Full-screen passes. The renderer installs the implementation; headless runs do nothing.
class Graphics {
public:
    // Draws src into dst (null: the screen) through the material's shader (null: a plain copy).
    static void Blit(RenderTexture* src, RenderTexture* dst, Material* material = nullptr) {
        if (blit_) blit_(src, dst, material);
    }
    using BlitFn = std::function<void(RenderTexture*, RenderTexture*, Material*)>;
    static void SetImplementation(BlitFn fn) { blit_ = std::move(fn); }

private:
    static inline BlitFn blit_;
};

}  // namespace engine
