#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>

#include "engine/render/RenderTexture.h"

namespace engine::sdl {

// The GPU side of a RenderTexture: a framebuffer with a colour texture and (unless the texture's
// depth is 0) a depth buffer. Made on
// first use by the renderer; it frees its objects only while the GL context still exists (a
// render texture may outlive the window).
class GlRenderTarget final : public RenderTexture::GpuHandle {
public:
    GlRenderTarget(int width, int height, bool withDepth, std::shared_ptr<const bool> contextAlive);
    ~GlRenderTarget() override;

    // The texture's GPU target, made (or remade, if it belongs to someone else) when needed.
    static GlRenderTarget& Of(RenderTexture& texture, const std::shared_ptr<const bool>& contextAlive);

    GLuint framebuffer() const { return framebuffer_; }
    GLuint colorTexture() const { return color_; }

    // The frame in which a camera last cleared this target (stacked cameras keep what is there).
    uint64_t clearedInFrame = 0;

private:
    std::shared_ptr<const bool> contextAlive_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace engine::sdl
