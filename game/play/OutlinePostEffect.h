#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace Quenhollow {

// On the player camera: a soft, pulsing glow around every object on the "Outline" layer. Each
// frame a hidden camera that copies the player camera draws that layer flat into a mask, the mask
// is blurred and the glow is laid over the camera's image. The glow only adds to the image, so the
// camera draws straight into its target and the glow goes over it there; every pass is held to
// the screen rectangle of what glows, grown by the blur's reach, and with nothing of the layer in
// view every pass is free.
class OutlinePostEffect : public engine::PostEffect {
public:
    // Set by the scene
    std::shared_ptr<const engine::Shader> Post_Outline;  // pass 0 blurs along _BlurDirection, pass 1 composites
    std::shared_ptr<const engine::Shader> DrawSimple;    // draws the mask
    engine::Color outlineColor = engine::Color(0, 1, 0, 1);

    // The pulse runs from outlineColor to this and back, every 2 x kPulseHalfPeriod seconds.
    static constexpr engine::Color kPulseColor = engine::Color(1, 1, 0, 1);
    static constexpr float kPulseHalfPeriod = 0.5f;
    // The mask and blur targets are this many times smaller than the image in each direction:
    // once blurred, a glow drawn from a smaller mask looks the same and costs a quarter.
    static constexpr int kMaskDownscale = 2;
    // How many mask texels beyond the one it writes a blur pass reads: the shader's farthest tap
    // (5.2 steps of 2 texels) and the linear filter's neighbour. So far a glow reaches, too.
    static constexpr int kBlurReach = 12;

    void OnRenderImage(engine::RenderTexture* src, engine::RenderTexture* dst) override;
    bool OnlyAddsToImage() const override { return true; }

    // What the effect owns, for tests.
    engine::Camera* maskCamera() const { return _maskCamera.Get(); }
    const engine::RenderTexture* maskTexture() const { return _maskRT.get(); }
    const engine::RenderTexture* blurTexture() const { return _blurRT.get(); }
    bool pulsing() const { return pulse_.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    // (Re)makes both targets for an image of width x height.
    void MakeTargets(int width, int height);

    engine::Camera* _mainCamera = nullptr;
    engine::Ref<engine::Camera> _maskCamera;
    std::unique_ptr<engine::RenderTexture> _maskRT;
    std::unique_ptr<engine::RenderTexture> _blurRT;
    std::unique_ptr<engine::Material> _postMaterial;
    uint32_t outlineMask_ = 0;  // the "Outline" layer's bit; the game names its layers once, at start
    engine::Tween pulse_;
};

}  // namespace Quenhollow
