#include "engine/backends/sdl/GlRenderer.h"

#include <cstdio>
#include <exception>

#include "engine/backends/sdl/GlRenderTarget.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine::sdl {

GlRenderer::GlRenderer(const std::string& shaderDirectory)
    : shaders_(shaderDirectory),
      text_(fonts_),
      scene_(shaders_, textures_, contextAlive_),
      blitter_(shaders_, textures_, contextAlive_),
      ui_(shaders_, textures_, text_) {
    effects_.reserve(8);
    Graphics::SetImplementation(
        [this](RenderTexture* src, RenderTexture* dst, Material* material) { blitter_.Blit(src, dst, material); });
}

GlRenderer::~GlRenderer() {
    Graphics::SetImplementation(nullptr);
    // Render textures that outlive the renderer must not touch GL objects of a dead context.
    *contextAlive_ = false;
}

void GlRenderer::RenderFrame() {
    ++frameNumber_;
    screenCleared_ = false;
    frame_.Collect(World::HasCurrent() ? World::Current().activeScene() : nullptr);
    scene_.BeginFrame(frame_);
    for (Camera* camera : frame_.cameras) RenderCamera(*camera);
    if (!screenCleared_) {
        // No camera drew to the screen: start from black, not from the last frame.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::width, Screen::height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ui_.Draw(frame_.canvases, Screen::width, Screen::height);
    text_.EndFrame();
    CheckErrors();
}

RenderTexture* GlRenderer::Borrow(int width, int height) {
    RenderTexture* texture = temporaries_.Get(width, height);
    GlRenderTarget::Of(*texture, contextAlive_).clearedInFrame = 0;  // a borrowed target starts clean
    return texture;
}

void GlRenderer::RenderCamera(Camera& camera) {
    effects_.clear();
    for (const auto& c : camera.gameObject()->components()) {
        if (auto* effect = dynamic_cast<PostEffect*>(c.get()); effect != nullptr && effect->enabled()) {
            effects_.push_back(effect);
        }
    }
    RenderTexture* target = camera.targetTexture;
    if (effects_.empty()) {
        DrawCamera(camera, target);
        return;
    }
    // With post effects the camera draws into a borrowed texture and the effects hand the image
    // on, the last one writing to the camera's own target.
    const int width = target != nullptr ? target->width() : Screen::width;
    const int height = target != nullptr ? target->height() : Screen::height;
    RenderTexture* source = Borrow(width, height);
    DrawCamera(camera, source);
    for (size_t i = 0; i < effects_.size(); ++i) {
        const bool last = i + 1 == effects_.size();
        RenderTexture* destination = last ? target : Borrow(width, height);
        if (last && target == nullptr) screenCleared_ = true;
        try {
            effects_[i]->OnRenderImage(source, destination);
        } catch (...) {
            if (failedEffects_.insert(effects_[i]->GetInstanceID()).second) {
                Debug::LogException(std::current_exception());
            }
        }
        temporaries_.Release(source);
        source = destination;
    }
    temporaries_.ReleaseAll();
}

void GlRenderer::DrawCamera(const Camera& camera, RenderTexture* target) {
    int width = Screen::width, height = Screen::height;
    bool clearColor = false;
    if (target != nullptr) {
        GlRenderTarget& gpu = GlRenderTarget::Of(*target, contextAlive_);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer());
        width = target->width();
        height = target->height();
        clearColor = gpu.clearedInFrame != frameNumber_;
        gpu.clearedInFrame = frameNumber_;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        clearColor = !screenCleared_;
        screenCleared_ = true;
    }
    glViewport(0, 0, width, height);
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0));
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    scene_.Draw(frame_, camera, aspect);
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
