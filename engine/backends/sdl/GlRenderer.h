#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backends/sdl/Blitter.h"
#include "engine/backends/sdl/FontSet.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/ShaderGlobals.h"
#include "engine/backends/sdl/ShaderLibrary.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/backends/sdl/UiRenderer.h"
#include "engine/render/FrameScene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PostEffectChain.h"
#include "engine/render/VolumePass.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace engine::sdl {

// The OpenGL renderer of a frame: every enabled camera in ascending depth (into its target
// texture or the screen; the first camera on a target clears it as its clear flags say, later
// ones draw over it), each camera's post effects, the post-processing volumes over the screen,
// then the interface. Needs a current GL 3.3 core context; is the graphics device (Graphics,
// GL::Clear, Camera::RenderWithShader) from its first frame on, while it lives.
class GlRenderer final : public GraphicsDevice {
public:
    explicit GlRenderer(const std::string& shaderDirectory);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void RenderFrame();

    void SetActiveTarget(RenderTexture* target) override;
    RenderTexture* ActiveTarget() const override { return active_; }
    void Clear(bool clearDepth, bool clearColor, const Color& color) override;
    void RenderCamera(Camera& camera, const Shader* replacement, const std::string& replacementTag) override;
    void Blit(RenderTexture* src, RenderTexture* dst, const Material* material, int pass) override;
    void SetGlobalVector(const std::string& name, const Vector4& value) override;
    void DiscardContents(RenderTexture& target) override;
    PixelRect DrawnRect(const Camera& camera, int width, int height) override;

protected:
    void ApplyScissor() override;

private:
    // Draws the scene as the camera sees it into target (null: the screen). fresh: a target just
    // borrowed, cleared whatever the camera's flags say.
    void DrawCamera(const Camera& camera, RenderTexture* target, bool fresh, ShaderProgram* replacement);
    // Binds target (null: the screen) with a viewport over all of it.
    void Bind(RenderTexture* target);
    void CheckErrors();

    std::shared_ptr<bool> contextAlive_ = std::make_shared<bool>(true);
    ShaderLibrary shaders_;
    ShaderGlobals globals_;
    TextureCache textures_;
    FontSet fonts_;
    TextCache text_;
    SceneRenderer scene_;
    Blitter blitter_;
    UiRenderer ui_;
    FrameScene frame_;
    PostEffectChain chain_;
    VolumePass volumes_;
    RenderTexture* active_ = nullptr;
    uint64_t frameNumber_ = 0;
    bool screenCleared_ = false;
    bool reportedGlError_ = false;
    bool canInvalidate_ = false;  // glInvalidateFramebuffer is newer than GL 3.3
    bool canInvalidateNamed_ = false;  // and invalidating without binding newer still (GL 4.5)
};

}  // namespace engine::sdl
