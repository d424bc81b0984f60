#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameScene.h"
#include "engine/backends/sdl/GlMesh.h"
#include "engine/backends/sdl/SceneLights.h"
#include "engine/backends/sdl/ShaderGlobals.h"
#include "engine/backends/sdl/ShaderLibrary.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace engine::sdl {

// Draws the scene's meshes and sprites as one camera sees them, into whatever framebuffer is
// bound: opaque surfaces front to back, then transparent ones (and sprites) back to front.
// An object is drawn when bit `layer` of the camera's culling mask is set. With a replacement
// program every object is drawn with it instead of its material's shader.
class SceneRenderer {
public:
    SceneRenderer(ShaderLibrary& shaders, TextureCache& textures, const ShaderGlobals& globals,
                  std::shared_ptr<const bool> contextAlive);

    // Once per frame, before the cameras: the lights.
    void BeginFrame(const FrameScene& scene);
    void Draw(const FrameScene& scene, const Camera& camera, float aspect, ShaderProgram* replacement = nullptr);

    // Mesh and sprite materials name their shader; these stand in when it cannot be built.
    static constexpr const char* kLitShader = "Lit";
    static constexpr const char* kSpriteShader = "Sprite";

private:
    struct DrawItem {
        ShaderProgram* program;
        const GlMesh* mesh;
        const Material* material;
        glm::mat4 model;
        Color color;
        GLuint texture;
        float distance;
        bool twoSided;
        uint32_t pointLights;  // bit i: point light i reaches the object
    };
    // The point lights whose range reaches a sphere of `radius` around `centre`: a light beyond
    // its range adds nothing, so each object is lit by its own few lamps only.
    uint32_t PointLightsReaching(const Vector3& centre, float radius) const;
    static_assert(SceneLights::kMaxPoint <= 32, "a light mask holds one bit per point light");
    void SetPointLights(ShaderProgram& program, uint32_t lights) const;
    void AddItems(const FrameScene& scene, const Camera& camera, const Vector3& eye, const glm::mat4& viewProjection,
                  ShaderProgram* replacement);
    // The six planes of the view volume (xyz inward normal, w offset), from a view-projection.
    void SetFrustum(const glm::mat4& viewProjection);
    // False when a sphere lies wholly outside the view volume: nothing of it would be drawn.
    bool InView(const Vector3& centre, float radius) const;
    void DrawItems(const std::vector<DrawItem>& items, const glm::mat4& view, const glm::mat4& projection,
                   const Vector3& eye);
    void SetPassUniforms(ShaderProgram& program, const glm::mat4& view, const glm::mat4& projection,
                         const Vector3& eye) const;
    GLuint TextureOf(const Material& material);

    const std::string litShader_ = kLitShader;  // names kept as strings: no temporaries per draw
    const std::string spriteShader_ = kSpriteShader;
    ShaderLibrary& shaders_;
    TextureCache& textures_;
    const ShaderGlobals& globals_;
    std::shared_ptr<const bool> contextAlive_;
    std::array<std::unique_ptr<GlMesh>, 5> meshes_;
    SceneLights lights_;
    bool reportedTooManyLights_ = false;
    uint64_t pass_ = 0;
    std::array<Vector4, 6> frustum_{};
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
};

}  // namespace engine::sdl
