#include "engine/backends/sdl/GlRenderer.h"

#include <algorithm>
#include <cstdio>

#include "engine/backends/sdl/GlRenderTarget.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {

GlRenderer::GlRenderer(const std::string& shaderDirectory)
    : shaders_(shaderDirectory),
      text_(fonts_),
      scene_(shaders_, textures_, globals_, contextAlive_),
      blitter_(shaders_, textures_, globals_, contextAlive_),
      ui_(shaders_, textures_, text_) {
    canInvalidate_ = epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_invalidate_subdata");
    canInvalidateNamed_ = canInvalidate_ && (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_direct_state_access"));
}

GlRenderer::~GlRenderer() {
    if (Graphics::device() == this) Graphics::SetDevice(nullptr);
    // Render textures that outlive the renderer must not touch GL objects of a dead context.
    *contextAlive_ = false;
}

void GlRenderer::RenderFrame() {
    Graphics::SetDevice(this);  // the renderer drawing the frame answers the frame's requests
    ++frameNumber_;
    screenCleared_ = false;
    active_ = nullptr;
    SetScissor(std::nullopt);
    frame_.Collect(World::HasCurrent() ? World::Current().activeScene() : nullptr);
    scene_.BeginFrame(frame_);
    for (Camera* camera : frame_.cameras) {
        const bool wroteScreen = chain_.Render(
            *camera, Screen::width(), Screen::height(),
            [this, camera](RenderTexture* target, bool fresh) { DrawCamera(*camera, target, fresh, nullptr); });
        if (wroteScreen) screenCleared_ = true;
    }
    if (!screenCleared_) {
        // No camera drew to the screen: start from black, not from the last frame.
        Bind(nullptr);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screenCleared_ = true;
    }
    volumes_.Draw(frame_.volumes, *this);
    ui_.Draw(frame_.canvases, Screen::width(), Screen::height());
    text_.EndFrame();
    CheckErrors();
}

void GlRenderer::Bind(RenderTexture* target) {
    if (target != nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, GlRenderTarget::Of(*target, contextAlive_).framebuffer());
        glViewport(0, 0, target->width(), target->height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::width(), Screen::height());
    }
}

void GlRenderer::DrawCamera(const Camera& camera, RenderTexture* target, bool fresh, ShaderProgram* replacement) {
    // The first camera on a target in a frame clears it as its flags say; later ones draw over it.
    bool firstThisFrame = false;
    if (target != nullptr) {
        GlRenderTarget& gpu = GlRenderTarget::Of(*target, contextAlive_);
        firstThisFrame = fresh || gpu.clearedInFrame != frameNumber_;
        gpu.clearedInFrame = frameNumber_;
    } else {
        firstThisFrame = !screenCleared_;
        screenCleared_ = true;
    }
    Bind(target);
    const CameraClearFlags flags = camera.clearFlags;
    const bool clearColor = fresh || (firstThisFrame && flags != CameraClearFlags::Depth && flags != CameraClearFlags::Nothing);
    // Depth is read only by meshes and sprites; in a frame of none (an interface alone) clearing it
    // would cost a pass over every pixel for nothing. A new target still starts cleared.
    const bool drawsDepth = !frame_.meshes.empty() || !frame_.sprites.empty();
    const bool clearDepth = fresh || (drawsDepth && flags != CameraClearFlags::Nothing);
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glDepthMask(GL_TRUE);
    const GLbitfield bits = (clearDepth ? GL_DEPTH_BUFFER_BIT : 0) | (clearColor ? GL_COLOR_BUFFER_BIT : 0);
    if (bits != 0) glClear(bits);
    const int width = target != nullptr ? target->width() : Screen::width();
    const int height = target != nullptr ? target->height() : Screen::height();
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    scene_.Draw(frame_, camera, aspect, replacement);
}

void GlRenderer::SetActiveTarget(RenderTexture* target) {
    // Bound by the next clear: every other pass binds its own target, and a switch of framebuffer
    // that nothing draws into still costs the rasteriser a flush.
    active_ = target;
}

void GlRenderer::Clear(bool clearDepth, bool clearColor, const Color& color) {
    Bind(active_);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    const GLbitfield bits = (clearDepth ? GL_DEPTH_BUFFER_BIT : 0) | (clearColor ? GL_COLOR_BUFFER_BIT : 0);
    if (bits != 0) glClear(bits);
    if (active_ != nullptr && clearColor) GlRenderTarget::Of(*active_, contextAlive_).clearedInFrame = frameNumber_;
}

void GlRenderer::RenderCamera(Camera& camera, const Shader* replacement, const std::string& replacementTag) {
    // No material carries a replacement tag, so a tag selects nothing to draw.
    if (!replacementTag.empty()) return;
    ShaderProgram* program = replacement != nullptr ? shaders_.Get(replacement->name(), SceneRenderer::kLitShader) : nullptr;
    DrawCamera(camera, camera.targetTexture, false, program);
}

void GlRenderer::Blit(RenderTexture* src, RenderTexture* dst, const Material* material, int pass) {
    blitter_.Blit(src, dst, material, pass);
}

void GlRenderer::SetGlobalVector(const std::string& name, const Vector4& value) { globals_.Set(name, value); }

void GlRenderer::DiscardContents(RenderTexture& target) {
    if (target.gpu == nullptr || !canInvalidate_) return;
    GlRenderTarget& gpu = GlRenderTarget::Of(target, contextAlive_);
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    const GLsizei count = target.depth() > 0 ? 2 : 1;
    if (canInvalidateNamed_) {
        glInvalidateNamedFramebufferData(gpu.framebuffer(), count, attachments);  // no switch of framebuffer
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer());
    glInvalidateFramebuffer(GL_FRAMEBUFFER, count, attachments);
    Bind(active_);
}

PixelRect GlRenderer::DrawnRect(const Camera& camera, int width, int height) {
    return engine::DrawnRect(frame_, camera, width, height,
                             [this](const SpriteRenderer& s) { return textures_.Get(s.sprite->file).aspect(); });
}

void GlRenderer::ApplyScissor() {
    if (!scissor()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& r = *scissor();
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, std::max(r.width, 0), std::max(r.height, 0));
}

void GlRenderer::CheckErrors() {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    const GLenum first = error;
    while (error != GL_NO_ERROR) error = glGetError();
    if (reportedGlError_) return;
    reportedGlError_ = true;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(first));
    Debug::LogError(std::string("OpenGL reported error ") + code + " while drawing a frame (reported once)");
}

}  // namespace engine::sdl
