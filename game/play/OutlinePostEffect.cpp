#include "game/play/OutlinePostEffect.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"

namespace Quenhollow {

namespace {

const std::string kBlurDirection = "_BlurDirection";
const std::string kOutlineColor = "_OutlineColor";
const std::string kReplacementTag;  // empty: every object of the layer takes the mask shader

uint32_t OutlineLayerMask() {
    const int layer = engine::Layers::NameToLayer("Outline");
    return layer >= 0 ? 1u << layer : 0u;
}

// What each pass touches, from the mask's pixels that the layer's objects cover, so that every
// pixel a pass reads was written earlier in the frame: the blurs read kBlurReach beyond what they
// write, and the composite's filtered read of the smaller mask one texel beyond. All empty when
// nothing glows.
struct PassRects {
    engine::PixelRect maskDraw;        // the clear and the mask render (mask pixels)
    engine::PixelRect verticalBlur;    // written into the blur target
    engine::PixelRect horizontalBlur;  // written back into the mask
    engine::PixelRect composite;       // the glow over the image (image pixels)

    PassRects(const engine::PixelRect& objects, int maskWidth, int maskHeight, int imageWidth, int imageHeight) {
        constexpr int reach = OutlinePostEffect::kBlurReach;
        const engine::PixelRect glow = objects.Grown(1 + reach + 1);  // rasterising rounds; the glow spreads
        horizontalBlur = glow.Grown(1).ClippedTo(maskWidth, maskHeight);
        verticalBlur = glow.Grown(1 + reach).ClippedTo(maskWidth, maskHeight);
        maskDraw = glow.Grown(1 + 2 * reach).ClippedTo(maskWidth, maskHeight);
        composite = glow.Scaled(OutlinePostEffect::kMaskDownscale).ClippedTo(imageWidth, imageHeight);
    }
};

}  // namespace

void OutlinePostEffect::Awake() {
    if (!Post_Outline || !DrawSimple) throw std::runtime_error("OutlinePostEffect on " + name() + ": its two shaders are not set");
    _mainCamera = GetComponent<engine::Camera>();
    if (_mainCamera == nullptr) throw std::runtime_error("OutlinePostEffect on " + name() + " needs a camera on its object");
    MakeTargets(engine::Screen::width(), engine::Screen::height());
    outlineMask_ = OutlineLayerMask();

    engine::GameObject* maskObject = engine::GameObject::Create("MaskCamera");
    _maskCamera = maskObject->AddComponent<engine::Camera>();
    _maskCamera->SetEnabled(false);  // draws only when asked to, below
    _postMaterial = std::make_unique<engine::Material>(*Post_Outline);
    // The composite blends over the image; the blur writes opaque pixels, so blending leaves it as it is.
    _postMaterial->transparent = true;

    engine::Ref<OutlinePostEffect> self(this);
    pulse_ = engine::Tween::To([self] { return self->outlineColor; },
                               [self](engine::Color c) { self->outlineColor = c; }, kPulseColor, kPulseHalfPeriod)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetLink(this);
}

void OutlinePostEffect::OnDestroy() {
    pulse_.Kill();
    if (engine::Camera* mask = _maskCamera.Get()) engine::Object::Destroy(mask->gameObject());
    _maskCamera.Reset();
    _maskRT.reset();
    _blurRT.reset();
    _postMaterial.reset();
}

void OutlinePostEffect::MakeTargets(int width, int height) {
    const int w = std::max(width / kMaskDownscale, 1);
    const int h = std::max(height / kMaskDownscale, 1);
    _blurRT = std::make_unique<engine::RenderTexture>(w, h, 0);
    _maskRT = std::make_unique<engine::RenderTexture>(w, h, 0);
}

void OutlinePostEffect::OnRenderImage(engine::RenderTexture* src, engine::RenderTexture* dst) {
    engine::Camera* mask = _maskCamera.Get();
    if (mask == nullptr || !_maskRT) {
        engine::Graphics::Blit(src, dst);  // ended: the image passes unchanged
        return;
    }
    // The targets follow the image's size, so the mask keeps lying over the objects after a resize.
    const int width = dst != nullptr ? dst->width() : engine::Screen::width();
    const int height = dst != nullptr ? dst->height() : engine::Screen::height();
    if (_maskRT->width() != std::max(width / kMaskDownscale, 1) || _maskRT->height() != std::max(height / kMaskDownscale, 1))
        MakeTargets(width, height);

    // 1-2: the mask camera sees what the player camera sees, but only the outline layer.
    mask->CopyFrom(*_mainCamera);
    mask->clearFlags = engine::CameraClearFlags::Nothing;
    mask->cullingMask = outlineMask_;
    const PassRects rects(mask->DrawnRect(_maskRT->width(), _maskRT->height()), _maskRT->width(), _maskRT->height(),
                          width, height);

    // 3: an empty mask is transparent black.
    engine::Graphics::SetScissor(rects.maskDraw);
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(_maskRT.get());
    engine::GL::Clear(true, true, engine::Color::Clear());
    engine::RenderTexture::SetActive(previous);

    // 4: the layer's objects, flat, into the mask.
    mask->targetTexture = _maskRT.get();
    mask->RenderWithShader(*DrawSimple, kReplacementTag);

    // 5-6: blur vertically into the blur target, then horizontally back.
    _postMaterial->SetVector(kBlurDirection, engine::Vector4(0, 1, 0, 0));
    engine::Graphics::SetScissor(rects.verticalBlur);
    engine::Graphics::Blit(_maskRT.get(), _blurRT.get(), _postMaterial.get(), 0);
    _postMaterial->SetVector(kBlurDirection, engine::Vector4(1, 0, 0, 0));
    engine::Graphics::SetScissor(rects.horizontalBlur);
    engine::Graphics::Blit(_blurRT.get(), _maskRT.get(), _postMaterial.get(), 0);

    // 7-9: the image (already in place when src is dst), then the glow over it in the pulse's colour.
    engine::Shader::SetGlobalColor(kOutlineColor, outlineColor);
    engine::Graphics::ResetScissor();
    engine::Graphics::Blit(src, dst);
    engine::Graphics::SetScissor(rects.composite);
    engine::Graphics::Blit(_maskRT.get(), dst, _postMaterial.get(), 1);
    engine::Graphics::ResetScissor();

    // 10: nothing of the targets is needed for the next frame.
    _maskRT->DiscardContents();
    _blurRT->DiscardContents();
}

}  // namespace Quenhollow
