#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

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
};

}  // namespace engine
