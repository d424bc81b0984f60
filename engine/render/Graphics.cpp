#include "engine/render/Graphics.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

void Graphics::Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) {
    if (src == dst && material == nullptr) return;  // the image is already where it is asked to go
    GraphicsDevice* d = device();
    if (d == nullptr || d->ScissorHoldsNothing()) return;
    d->Blit(src, dst, material, pass);
}

void Graphics::SetScissor(const PixelRect& rect) {
    if (GraphicsDevice* d = device()) d->SetScissor(rect);
}

void Graphics::ResetScissor() {
    if (GraphicsDevice* d = device(); d != nullptr && d->scissor()) d->SetScissor(std::nullopt);
}

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor) {
    GraphicsDevice* device = Graphics::device();
    if (device == nullptr || device->ScissorHoldsNothing()) return;
    device->Clear(clearDepth, clearColor, backgroundColor);
}

void Shader::SetGlobalColor(const std::string& name, const Color& c) { SetGlobalVector(name, Vector4(c.r, c.g, c.b, c.a)); }

void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    if (GraphicsDevice* device = Graphics::device()) device->SetGlobalVector(name, value);
}

RenderTexture* RenderTexture::active() {
    GraphicsDevice* device = Graphics::device();
    return device != nullptr ? device->ActiveTarget() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* target) {
    if (GraphicsDevice* device = Graphics::device()) device->SetActiveTarget(target);
}

void RenderTexture::DiscardContents() {
    if (GraphicsDevice* device = Graphics::device()) device->DiscardContents(*this);
}

}  // namespace engine
