/*
 * Runs a full-screen pass as a single triangle whose corners the vertex shader has to make itself,
 * since no vertex buffer is supplied. Blit picks the program, binds the destination, sets depth
 * and blend state, loads the uniforms and draws. The shader library, texture cache and global
 * values are held by reference and must outlive the blitter.
 */
#include "engine/backends/sdl/Blitter.h"

#include "engine/backends/sdl/GlRenderTarget.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"

namespace engine::sdl {

Blitter::Blitter(ShaderLibrary& shaders, TextureCache& textures, const ShaderGlobals& globals,
                 std::shared_ptr<const bool> contextAlive)
    : shaders_(shaders), textures_(textures), globals_(globals), contextAlive_(std::move(contextAlive)) {
    shaders_.Require(copyShader_);
    glGenVertexArrays(1, &emptyVao_);
}

Blitter::~Blitter() { glDeleteVertexArrays(1, &emptyVao_); }

void Blitter::Blit(RenderTexture* src, RenderTexture* dst, const Material* material, int pass) {
    // A negative pass, such as -1, runs as pass 0.
    ShaderProgram* program = material != nullptr ? shaders_.Get(material->shader, copyShader_, pass > 0 ? pass : 0) : nullptr;
    if (program == nullptr) program = &shaders_.Require(copyShader_);

    int width = Screen::width(), height = Screen::height();
    GLuint framebuffer = 0;
    if (dst != nullptr) {
        framebuffer = GlRenderTarget::Of(*dst, contextAlive_).framebuffer();
        width = dst->width();
        height = dst->height();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (material != nullptr && material->transparent) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque destination stays opaque: source alpha 0.5
        // over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }

    program->Use();
    // Uniforms keep their values in a program between draws, so what an earlier material set must
    // go first. Globals come next and the material's values last, so a material wins over a global
    // of the same name.
    program->ClearMaterialProperties();
    globals_.Apply(*program);
    const ShaderProgram::Builtins& u = program->builtins();
    glActiveTexture(GL_TEXTURE0);
    if (src != nullptr) {
        glBindTexture(GL_TEXTURE_2D, GlRenderTarget::Of(*src, contextAlive_).colorTexture());
        // A location of -1 means the shader does not use the uniform. A 200x100 source gives
        // 0.005, 0.01, 200, 100.
        if (u.mainTexTexelSize >= 0)
            glUniform4f(u.mainTexTexelSize, 1.0f / static_cast<float>(src->width()),
                        1.0f / static_cast<float>(src->height()), static_cast<float>(src->width()),
                        static_cast<float>(src->height()));
    } else {
        glBindTexture(GL_TEXTURE_2D, textures_.White().id());
        if (u.mainTexTexelSize >= 0) glUniform4f(u.mainTexTexelSize, 1, 1, 1, 1);
    }
    const Color c = material != nullptr ? material->color : Color::White();
    if (u.color >= 0) glUniform4f(u.color, c.r, c.g, c.b, c.a);
    if (material != nullptr) {
        for (const auto& [name, value] : material->floats()) program->SetFloat(name, value);
        for (const auto& [name, value] : material->vectors()) program->SetVector(name, value);
    }
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // glClear obeys the depth mask, so leaving it off would make a later depth clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine::sdl
