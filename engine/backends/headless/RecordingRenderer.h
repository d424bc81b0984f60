#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameScene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PostEffectChain.h"
#include "engine/render/VolumePass.h"

namespace engine {

// One thing a frame asked of the renderer.
struct RenderStep {
    enum class Kind { SetActiveTarget, Clear, RenderCamera, Blit, SetGlobal, Discard };
    struct NamedVector {
        std::string name;
        Vector4 value = Vector4(0.0f);
    };

    Kind kind = Kind::Blit;
    // SetActiveTarget: the new target; Clear: the cleared one; RenderCamera: the camera's target;
    // Blit: the destination; Discard: the discarded texture. Null is the screen.
    const RenderTexture* target = nullptr;
    const RenderTexture* source = nullptr;  // Blit
    std::string shader;  // Blit: the material's shader ("" a copy); RenderCamera: the replacement ("" none)
    int pass = 0;        // Blit
    std::string name;    // SetGlobal: the property; RenderCamera: the replacement tag
    Vector4 value = Vector4(0.0f);  // SetGlobal: the value; Clear: the colour
    bool clearDepth = false, clearColor = false;  // Clear
    // Blit: the material's vector properties as they were at the call.
    std::array<NamedVector, 4> vectors;
    int vectorCount = 0;
    // RenderCamera: the camera as it was when asked to draw, and how many renderers its culling
    // mask takes in.
    const Camera* camera = nullptr;
    Vector3 position = Vector3(0.0f);
    Quaternion rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    float fieldOfView = 0.0f;
    uint32_t cullingMask = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int objectsDrawn = 0;
    // Every kind: the scissor the device held (nullopt: none, the whole target).
    std::optional<PixelRect> scissor;

    // Blit: the value of one of the material's vectors at the call, or fallback.
    Vector4 Vector(const std::string& property, Vector4 fallback = Vector4(0.0f)) const;
};

// The headless renderer: draws nothing, but runs every frame's cameras, post effects and volume
// passes as the window backend does and records what they asked for. Keeps the last frame's
// steps. Is the graphics device from its first frame on, while it lives.
class RecordingRenderer final : public GraphicsDevice {
public:
    RecordingRenderer();
    ~RecordingRenderer() override;
    RecordingRenderer(const RecordingRenderer&) = delete;
    RecordingRenderer& operator=(const RecordingRenderer&) = delete;

    void RenderFrame();
    const std::vector<RenderStep>& lastFrame() const { return steps_; }
    // The value of a global shader property as last set, or fallback.
    Vector4 Global(const std::string& name, Vector4 fallback = Vector4(0.0f)) const;

    void SetActiveTarget(RenderTexture* target) override;
    RenderTexture* ActiveTarget() const override { return active_; }
    void Clear(bool clearDepth, bool clearColor, const Color& color) override;
    void RenderCamera(Camera& camera, const Shader* replacement, const std::string& replacementTag) override;
    void Blit(RenderTexture* src, RenderTexture* dst, const Material* material, int pass) override;
    void SetGlobalVector(const std::string& name, const Vector4& value) override;
    void DiscardContents(RenderTexture& target) override;
    // Sprites count as square here: the headless backend never opens their pictures.
    PixelRect DrawnRect(const Camera& camera, int width, int height) override;

protected:
    void ApplyScissor() override {}  // recorded with each step

private:
    RenderStep& Add(RenderStep::Kind kind);
    void RecordCamera(const Camera& camera, RenderTexture* target, const std::string& replacement,
                      const std::string& tag);

    FrameScene frame_;
    PostEffectChain chain_;
    VolumePass volumes_;
    std::vector<RenderStep> steps_;
    std::vector<RenderStep::NamedVector> globals_;
    RenderTexture* active_ = nullptr;
};

}  // namespace engine
