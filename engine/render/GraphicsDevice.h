#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Camera;
class Material;
class RenderTexture;
class Shader;

// What a renderer does on request, between and inside camera renders: the steps a post effect is
// made of. The window backend does them on the GPU; the headless backend records them, so tests
// can check what an effect asks for, in order, without a GPU. Calls are valid while the backend
// renders a frame.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // The target later clears draw into (null: the screen).
    virtual void SetActiveTarget(RenderTexture* target) = 0;
    virtual RenderTexture* ActiveTarget() const = 0;
    // Clears the active target's depth and/or colour (to `color`).
    virtual void Clear(bool clearDepth, bool clearColor, const Color& color) = 0;
    // Draws the scene as `camera` sees it into its target texture (null: the screen), whether the
    // camera is enabled or not. With a replacement shader every object is drawn with it; a
    // non-empty tag selects objects whose material carries that tag, which none of ours does.
    virtual void RenderCamera(Camera& camera, const Shader* replacement, const std::string& replacementTag) = 0;
    // Draws src (null: plain white) into dst (null: the screen) through pass `pass` of the
    // material's shader; without a material, a copy.
    virtual void Blit(RenderTexture* src, RenderTexture* dst, const Material* material, int pass) = 0;
    virtual void SetGlobalVector(const std::string& name, const Vector4& value) = 0;
    // The target's contents are not needed any more (the GPU may drop them).
    virtual void DiscardContents(RenderTexture& target) = 0;
    // The pixels of a width x height target that the camera's objects (those on its culling mask)
    // may cover, each object's bounds clipped to the view first; empty when none is in view.
    virtual PixelRect DrawnRect(const Camera& camera, int width, int height) = 0;

    // Later clears, camera renders and blits touch only `rect` of their target (pixels from its
    // lower left); nullopt: all of it. Under an empty rectangle they are free: the facades
    // (Graphics, GL, Camera) do not pass them on.
    void SetScissor(std::optional<PixelRect> rect) {
        scissor_ = rect;
        ApplyScissor();
    }
    const std::optional<PixelRect>& scissor() const { return scissor_; }
    bool ScissorHoldsNothing() const { return scissor_.has_value() && scissor_->empty(); }

protected:
    // Makes the backend follow scissor().
    virtual void ApplyScissor() = 0;

private:
    std::optional<PixelRect> scissor_;
};

}  // namespace engine
