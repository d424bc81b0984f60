/*
 * Draws the scene for one camera at a time with OpenGL. BeginFrame collects the lights, which all
 * later Draw calls share. Draw then has AddItems cull the objects against the view volume and sort
 * them into two lists, and DrawItems walks each list, setting uniforms and GL state per item. The
 * lists hold plain pointers to materials, meshes and programs, and are rebuilt on each Draw.
 * Uniforms that depend on the camera are sent once per program and pass, tracked by a stamp.
 */
#include "engine/backends/sdl/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/sdl/GlRenderTarget.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {

SceneRenderer::SceneRenderer(ShaderLibrary& shaders, TextureCache& textures, const ShaderGlobals& globals,
                             std::shared_ptr<const bool> contextAlive)
    : shaders_(shaders), textures_(textures), globals_(globals), contextAlive_(std::move(contextAlive)) {
    shaders_.Require(kLitShader);  // the stand-in for every other shader
    // The slot number is the PrimitiveMesh value, which AddItems relies on when it picks a mesh.
    for (int m = 0; m < static_cast<int>(meshes_.size()); ++m)
        meshes_[static_cast<size_t>(m)] = std::make_unique<GlMesh>(BuildPrimitive(static_cast<PrimitiveMesh>(m)));
    opaque_.reserve(256);
    transparent_.reserve(256);
}

void SceneRenderer::BeginFrame(const FrameScene& scene) {
    // Gather must stay the first operand: behind the flag, it would no longer run once the error
    // had been reported, and the lights would freeze.
    if (!lights_.Gather(scene.lights) && !reportedTooManyLights_) {
        reportedTooManyLights_ = true;
        Debug::LogError("The scene has more lights than the renderer takes (" + std::to_string(SceneLights::kMaxPoint) +
                        " point, " + std::to_string(SceneLights::kMaxDirectional) +
                        " directional); the later ones are not drawn");
    }
}

GLuint SceneRenderer::TextureOf(const Material& material) {
    // A render texture wins over a picture file. White stands in when there is neither, so an
    // untextured item does not sample what the item before it left bound.
    if (material.renderTexture != nullptr) return GlRenderTarget::Of(*material.renderTexture, contextAlive_).colorTexture();
    if (material.texture) return textures_.Get(material.texture->file).id();
    return textures_.White().id();
}

namespace {

Color Multiply(const Color& a, const Color& b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

}  // namespace

void SceneRenderer::SetFrustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);  // rows of m
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each inequality
    // is a sum or difference of matrix rows: with an identity matrix the first plane is (1, 0, 0,
    // 1), meaning x + 1 >= 0.
    frustum_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With unit normals a plane yields true distances, which InView compares with a radius.
    for (Vector4& plane : frustum_) plane /= glm::length(Vector3(plane));
}

bool SceneRenderer::InView(const Vector3& centre, float radius) const {
    // For the plane (1, 0, 0, 1) and radius 0.5, a centre at x = -1.4 gives -0.4 and stays; x =
    // -1.6 gives -0.6 and is culled. A sphere just outside a corner of the volume can still pass,
    // which costs a draw but loses nothing.
    for (const Vector4& plane : frustum_)
        if (glm::dot(Vector3(plane), centre) + plane.w < -radius) return false;
    return true;
}

void SceneRenderer::AddItems(const FrameScene& scene, const Camera& camera, const Vector3& eye, const glm::mat4& viewProjection,
                             ShaderProgram* replacement) {
    opaque_.clear();
    transparent_.clear();
    SetFrustum(viewProjection);
    for (MeshRenderer* r : scene.meshes) {
        if (!camera.Draws(*r->gameObject()) || !r->sharedMaterial) continue;
        const Material& m = *r->sharedMaterial;
        ShaderProgram* program = replacement != nullptr ? replacement : shaders_.Get(m.shader, litShader_);
        if (program == nullptr) continue;
        const auto meshIndex = static_cast<size_t>(r->mesh);
        // A mesh value beyond the table falls back to slot 0 instead of reading past the end.
        const GlMesh* mesh = meshes_[meshIndex < meshes_.size() ? meshIndex : 0].get();
        const glm::mat4 model = r->transform()->localToWorldMatrix();
        const Vector3 centre(model[3]);
        const float distance = glm::distance(centre, eye);
        // The primitives fit in a unit cube: half its scaled diagonal bounds them.
        const float radius =
            0.5f * glm::length(Vector3(glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))));
        // Without scaling the radius is about 0.87; a scale of (2, 1, 1) makes it about 1.22.
        if (!InView(centre, radius)) continue;
        // A plane or quad has one side; the engine's primitives are drawn single-sided like them.
        (m.transparent ? transparent_ : opaque_)
            .push_back(DrawItem{program, mesh, &m, model, m.color, TextureOf(m), distance, false,
                                PointLightsReaching(centre, radius)});
    }
    for (SpriteRenderer* s : scene.sprites) {
        if (!camera.Draws(*s->gameObject()) || !s->sprite || !s->sharedMaterial) continue;
        const Material& m = *s->sharedMaterial;
        // A sprite with the default material takes the sprite shader (unlit, outline-capable).
        ShaderProgram* program = replacement != nullptr
                                     ? replacement
                                     : shaders_.Get(m.shader == litShader_ ? spriteShader_ : m.shader, litShader_);
        if (program == nullptr) continue;
        const GlTexture& picture = textures_.Get(s->sprite->file);
        // The quad is one unit square, so a 200 x 100 picture becomes 2 wide and 1 high. The
        // stretch is on the right of the product so that it acts along the sprite's own x axis,
        // before its rotation.
        const glm::mat4 model = s->transform()->localToWorldMatrix() * glm::scale(glm::mat4(1.0f), Vector3(picture.aspect(), 1, 1));
        const float distance = glm::distance(Vector3(model[3]), eye);
        const float radius = 0.5f * glm::length(Vector3(glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), 0.0f));
        if (!InView(Vector3(model[3]), radius)) continue;
        // Sprites join the transparent list whatever their material says, and show the sprite's
        // picture, not the material's texture.
        transparent_.push_back(DrawItem{program, meshes_[static_cast<size_t>(PrimitiveMesh::Quad)].get(), &m, model,
                                        Multiply(s->color, m.color), picture.id(), distance, true,
                                        PointLightsReaching(Vector3(model[3]), radius)});
    }
    // Near surfaces first lets the depth test reject hidden pixels behind them. Distances run from
    // the eye to object centres.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    // Blending depends on order, so the farthest must be drawn first.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

void SceneRenderer::SetPassUniforms(ShaderProgram& p, const glm::mat4& view, const glm::mat4& projection,
                                    const Vector3& eye) const {
    // The program must already be in use, as glUniform writes to the current one. A negative
    // location means the program has no such uniform.
    const ShaderProgram::Builtins& u = p.builtins();
    if (u.view >= 0) glUniformMatrix4fv(u.view, 1, GL_FALSE, glm::value_ptr(view));
    if (u.projection >= 0) glUniformMatrix4fv(u.projection, 1, GL_FALSE, glm::value_ptr(projection));
    if (u.cameraPosition >= 0) glUniform3f(u.cameraPosition, eye.x, eye.y, eye.z);
    if (u.ambient >= 0) glUniform3f(u.ambient, SceneLights::kAmbient, SceneLights::kAmbient, SceneLights::kAmbient);
    if (u.dirLightCount >= 0) glUniform1i(u.dirLightCount, lights_.directionalCount);
    if (u.dirLightDirection >= 0 && lights_.directionalCount > 0)
        glUniform3fv(u.dirLightDirection, lights_.directionalCount, glm::value_ptr(lights_.directionalDirection[0]));
    if (u.dirLightColor >= 0 && lights_.directionalCount > 0)
        glUniform3fv(u.dirLightColor, lights_.directionalCount, glm::value_ptr(lights_.directionalColor[0]));
}

uint32_t SceneRenderer::PointLightsReaching(const Vector3& centre, float radius) const {
    uint32_t reaching = 0;
    for (int i = 0; i < lights_.pointCount; ++i) {
        const Vector4& light = lights_.pointPositionRange[static_cast<size_t>(i)];
        const float reach = light.w + radius;
        const Vector3 offset = Vector3(light) - centre;
        // Squared lengths avoid a root. A light of range 5 at distance 5.5 from a sphere of radius
        // 1 passes, as 30.25 < 36.
        if (glm::dot(offset, offset) < reach * reach) reaching |= 1u << i;
    }
    return reaching;
}

void SceneRenderer::SetPointLights(ShaderProgram& program, uint32_t lights) const {
    const ShaderProgram::Builtins& u = program.builtins();
    if (u.pointLightCount < 0) return;
    std::array<Vector4, SceneLights::kMaxPoint> positionRange;
    std::array<Vector3, SceneLights::kMaxPoint> color;
    int count = 0;
    // Packs the chosen lights together, since the shader gets a count and no mask: mask 101 in
    // binary puts lights 0 and 2 in slots 0 and 1.
    for (int i = 0; i < lights_.pointCount; ++i) {
        if (((lights >> i) & 1u) == 0) continue;
        positionRange[static_cast<size_t>(count)] = lights_.pointPositionRange[static_cast<size_t>(i)];
        color[static_cast<size_t>(count)] = lights_.pointColor[static_cast<size_t>(i)];
        ++count;
    }
    // Sent even when it is 0, because the program still holds the previous item's count.
    glUniform1i(u.pointLightCount, count);
    if (count == 0) return;
    if (u.pointLightPosRange >= 0) glUniform4fv(u.pointLightPosRange, count, glm::value_ptr(positionRange[0]));
    if (u.pointLightColor >= 0) glUniform3fv(u.pointLightColor, count, glm::value_ptr(color[0]));
}

void SceneRenderer::DrawItems(const std::vector<DrawItem>& items, const glm::mat4& view, const glm::mat4& projection,
                              const Vector3& eye) {
    ShaderProgram* current = nullptr;
    for (const DrawItem& item : items) {
        ShaderProgram& p = *item.program;
        if (&p != current) {
            p.Use();
            current = &p;
            // Uniform values stay in a program when another is used, so switching back within the
            // same pass needs no resend. The opaque and transparent lists share one stamp.
            if (p.passStamp != pass_) {
                SetPassUniforms(p, view, projection, eye);
                p.passStamp = pass_;
            }
        }
        // Runs for every item, since neighbours may share a program but not a material. Globals go
        // in before the material's own floats and vectors, so the material's values are written
        // last.
        p.ClearMaterialProperties();
        globals_.Apply(p);
        const ShaderProgram::Builtins& u = p.builtins();
        if (u.model >= 0) glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
        const glm::mat3 linear(item.model);
        if (u.normalMatrix >= 0) {
            // The inverse transpose keeps normals perpendicular under uneven scaling: with scale
            // (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0).
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        SetPointLights(p, item.pointLights);
        if (u.color >= 0) glUniform4f(u.color, item.color.r, item.color.g, item.color.b, item.color.a);
        const Color& e = item.material->emission;
        if (u.emission >= 0) glUniform4f(u.emission, e.r, e.g, e.b, e.a);
        for (const auto& [name, value] : item.material->floats()) p.SetFloat(name, value);
        for (const auto& [name, value] : item.material->vectors()) p.SetVector(name, value);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, item.texture);

        if (item.twoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            // A mirroring scale turns the triangles' winding around.
            glFrontFace(glm::determinant(linear) < 0.0f ? GL_CW : GL_CCW);
        }
        item.mesh->Draw();
    }
    // A mirrored last item would otherwise leave GL_CW set for whatever is drawn next. Face
    // culling itself stays as the last item set it.
    glFrontFace(GL_CCW);
}

void SceneRenderer::Draw(const FrameScene& scene, const Camera& camera, float aspect, ShaderProgram* replacement) {
    // Must change before any item is drawn: an old stamp would match, and programs would keep the
    // previous camera's matrices.
    ++pass_;
    const Vector3 eye = camera.transform()->position();
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix(aspect);
    AddItems(scene, camera, eye, projection * view, replacement);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawItems(opaque_, view, projection, eye);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque surfaces still hide transparent ones, but transparent
    // ones do not block each other.
    glDepthMask(GL_FALSE);
    DrawItems(transparent_, view, projection, eye);
    // The mask also governs glClear, so left off it would stop a later clear of the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine::sdl
