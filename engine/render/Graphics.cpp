#include "engine/render/Graphics.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

void Graphics::Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) {
    if (GraphicsDevice* d = device()) d->Blit(src, dst, material, pass);
}

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor) {
    if (GraphicsDevice* device = Graphics::device()) device->Clear(clearDepth, clearColor, backgroundColor);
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
