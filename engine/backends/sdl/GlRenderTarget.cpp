/*
 * Builds and frees the GL objects behind a render texture. Of returns the handle kept in the
 * texture's gpu or builds one to the texture's size and stores it there, so the texture owns it.
 * The contextAlive_ flag is shared with the renderer, whose destructor sets it to false; a handle
 * destroyed after that makes no GL calls.
 */
#include "engine/backends/sdl/GlRenderTarget.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine::sdl {

GlRenderTarget::GlRenderTarget(int width, int height, bool withDepth, std::shared_ptr<const bool> contextAlive)
    : contextAlive_(std::move(contextAlive)) {
    // A side of 0 would leave the framebuffer incomplete, so 0x720 becomes 1x720.
    width = std::max(width, 1);
    height = std::max(height, 1);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and GL's default minifying filter needs them: without this line the
    // texture would count as incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating, the default, would let linear filtering blend in pixels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError("A render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                        " could not be made complete; what is drawn into it is lost");
    }
    // Start transparent black, as a new render texture reads: all of it, whatever scissor a pass
    // that made it on first use has set.
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderTarget::~GlRenderTarget() {
    // A null flag counts as a dead context.
    if (!contextAlive_ || !*contextAlive_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &color_);
}

GlRenderTarget& GlRenderTarget::Of(RenderTexture& texture, const std::shared_ptr<const bool>& contextAlive) {
    // The cast gives null both for an empty gpu and for a handle of another type; the latter is
    // destroyed when the new one is stored.
    if (auto* mine = dynamic_cast<GlRenderTarget*>(texture.gpu.get())) return *mine;
    auto made = std::make_unique<GlRenderTarget>(texture.width(), texture.height(), texture.depth() > 0, contextAlive);
    // Taken before the move, which leaves made null. The reference holds until the texture's gpu
    // is replaced or the texture goes.
    GlRenderTarget& ref = *made;
    texture.gpu = std::move(made);
    return ref;
}

}  // namespace engine::sdl
