#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/ShaderGlobals.h"
#include "engine/backends/sdl/ShaderLibrary.h"
#include "engine/backends/sdl/TextureCache.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace engine::sdl {

// Full-screen passes, behind Graphics::Blit: draws src into dst (null: the screen) through pass
// `pass` of the material's shader, with src bound as "_MainTex" ("_MainTex_TexelSize": 1/width,
// 1/height, width, height), the global shader values, then the material's colour as "_Color" and
// its floats and vectors as uniforms of the same names. Without a material (or when its shader
// cannot be built) src is copied. A transparent material blends over what dst holds.
class Blitter {
public:
    static constexpr const char* kCopyShader = "Blit";

    Blitter(ShaderLibrary& shaders, TextureCache& textures, const ShaderGlobals& globals,
            std::shared_ptr<const bool> contextAlive);
    ~Blitter();
    Blitter(const Blitter&) = delete;
    Blitter& operator=(const Blitter&) = delete;

    void Blit(RenderTexture* src, RenderTexture* dst, const Material* material, int pass);

private:
    const std::string copyShader_ = kCopyShader;
    ShaderLibrary& shaders_;
    TextureCache& textures_;
    const ShaderGlobals& globals_;
    std::shared_ptr<const bool> contextAlive_;
    GLuint emptyVao_ = 0;  // a core profile draws only with a vertex array bound
};

}  // namespace engine::sdl
