#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/backends/sdl/Blitter.h"
#include "engine/backends/sdl/FontSet.h"
#include "engine/backends/sdl/FrameScene.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/ShaderLibrary.h"
#include "engine/backends/sdl/TemporaryTargets.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/backends/sdl/UiRenderer.h"
#include "engine/core/Backends.h"

namespace engine {
class Camera;
class PostEffect;
class RenderTexture;
}  // namespace engine

namespace engine::sdl {

// The OpenGL renderer of a frame: every enabled camera in ascending depth (into its target
// texture or the screen; the first camera on a target clears it, later ones draw over it), each
// camera's post effects, then the interface over the screen. Needs a current GL 3.3 core context;
// installs itself as the Graphics::Blit implementation while it lives.
class GlRenderer final : public RenderBackend {
public:
    explicit GlRenderer(const std::string& shaderDirectory);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void RenderFrame() override;

private:
    void RenderCamera(Camera& camera);
    // Draws the scene as the camera sees it into target (null: the screen).
    void DrawCamera(const Camera& camera, RenderTexture* target);
    RenderTexture* Borrow(int width, int height);
    void CheckErrors();

    std::shared_ptr<bool> contextAlive_ = std::make_shared<bool>(true);
    ShaderLibrary shaders_;
    TextureCache textures_;
    FontSet fonts_;
    TextCache text_;
    SceneRenderer scene_;
    Blitter blitter_;
    UiRenderer ui_;
    TemporaryTargets temporaries_;
    FrameScene frame_;
    std::vector<PostEffect*> effects_;
    std::unordered_set<int64_t> failedEffects_;  // post effects whose failure was logged
    uint64_t frameNumber_ = 0;
    bool screenCleared_ = false;
    bool reportedGlError_ = false;
};

}  // namespace engine::sdl
