/*
 * Turns the calls a frame makes on the graphics device into RenderSteps on one list, in call
 * order. RenderFrame empties the list, gathers the scene into frame_ and hands over to the effect
 * chain and the volume pass. Camera draws arrive by two routes, the chain's callback and
 * RenderCamera, and both end in RecordCamera. Steps last until the next frame, while the values in
 * globals_ carry over from frame to frame.
 */
#include "engine/backends/headless/RecordingRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Vector4 RenderStep::Vector(const std::string& property, Vector4 fallback) const {
    // Slots from vectorCount on were not filled by the blit and must not be compared.
    for (int i = 0; i < vectorCount; ++i)
        if (vectors[static_cast<size_t>(i)].name == property) return vectors[static_cast<size_t>(i)].value;
    return fallback;
}

RecordingRenderer::RecordingRenderer() { steps_.reserve(64); }

RecordingRenderer::~RecordingRenderer() {
    // A renderer that drew later has made itself the device; clearing it here regardless would
    // take the device away from that one.
    if (Graphics::device() == this) Graphics::SetDevice(nullptr);
}

void RecordingRenderer::RenderFrame() {
    Graphics::SetDevice(this);  // the renderer drawing the frame answers the frame's requests
    // lastFrame() hands out a reference to this same vector, so a caller comparing two frames must
    // copy the first one's steps before the second is rendered.
    steps_.clear();
    active_ = nullptr;
    // Add stamps the current scissor on every step, so one left over from the last frame would
    // show up in this frame's records.
    SetScissor(std::nullopt);
    frame_.Collect(World::HasCurrent() ? World::Current().activeScene() : nullptr);
    for (Camera* camera : frame_.cameras) {
        // The chain chooses the target, which need not be the camera's own. Its second argument is
        // ignored, as there are no pixels here to clear.
        chain_.Render(*camera, Screen::width(), Screen::height(),
                      [this, camera](RenderTexture* target, bool) { RecordCamera(*camera, target, {}, {}); });
    }
    volumes_.Draw(frame_.volumes, *this);
}

// The reference points into steps_ and holds only until the next Add, which may move the storage.
// Callers finish filling one step before they record another.
RenderStep& RecordingRenderer::Add(RenderStep::Kind kind) {
    RenderStep& step = steps_.emplace_back();
    step.kind = kind;
    step.scissor = scissor();
    return step;
}

void RecordingRenderer::RecordCamera(const Camera& camera, RenderTexture* target, const std::string& replacement,
                                     const std::string& tag) {
    // Pose and settings are copied so that later changes to the camera leave the step as it was.
    // The camera and target remain plain pointers, which do not keep their objects alive.
    RenderStep& step = Add(RenderStep::Kind::RenderCamera);
    step.target = target;
    step.shader = replacement;
    step.name = tag;
    step.camera = &camera;
    step.position = camera.transform()->position();
    step.rotation = camera.transform()->rotation();
    step.fieldOfView = camera.fieldOfView;
    step.cullingMask = camera.cullingMask;
    step.clearFlags = camera.clearFlags;
    // Replacement tags select nothing here, as in the window backend (our materials carry none).
    if (!tag.empty()) return;
    // Counts over what Collect gathered at the start of the frame: if the camera draws two of
    // three meshes and one of two sprites, objectsDrawn ends at 3.
    for (const MeshRenderer* r : frame_.meshes)
        if (camera.Draws(*r->gameObject())) ++step.objectsDrawn;
    for (const SpriteRenderer* s : frame_.sprites)
        if (camera.Draws(*s->gameObject())) ++step.objectsDrawn;
}

void RecordingRenderer::SetActiveTarget(RenderTexture* target) {
    active_ = target;
    Add(RenderStep::Kind::SetActiveTarget).target = target;
}

void RecordingRenderer::Clear(bool clearDepth, bool clearColor, const Color& color) {
    RenderStep& step = Add(RenderStep::Kind::Clear);
    // Clears apply to the target last given to SetActiveTarget, or to the screen if the frame has
    // set none; blits and camera draws do not change it.
    step.target = active_;
    step.clearDepth = clearDepth;
    step.clearColor = clearColor;
    step.value = Vector4(color.r, color.g, color.b, color.a);
}

void RecordingRenderer::RenderCamera(Camera& camera, const Shader* replacement, const std::string& replacementTag) {
    // The target is the camera's own targetTexture, whatever active_ holds.
    RecordCamera(camera, camera.targetTexture, replacement != nullptr ? replacement->name() : std::string(),
                 replacementTag);
}

void RecordingRenderer::Blit(RenderTexture* src, RenderTexture* dst, const Material* material, int pass) {
    RenderStep& step = Add(RenderStep::Kind::Blit);
    step.source = src;
    step.target = dst;
    step.pass = pass;
    if (material == nullptr) return;
    step.shader = material->shader;
    for (const auto& [name, value] : material->vectors()) {
        // A step has room for four vectors. A fifth is left out, and Vector() then answers with
        // the fallback for it.
        if (step.vectorCount == static_cast<int>(step.vectors.size())) break;
        step.vectors[static_cast<size_t>(step.vectorCount++)] = RenderStep::NamedVector{name, value};
    }
}

void RecordingRenderer::SetGlobalVector(const std::string& name, const Vector4& value) {
    RenderStep& step = Add(RenderStep::Kind::SetGlobal);
    step.name = name;
    step.value = value;
    // Overwriting keeps a name unique in globals_: setting one property twice records two steps
    // but leaves one entry, with the second value.
    for (auto& global : globals_) {
        if (global.name == name) {
            global.value = value;
            return;
        }
    }
    globals_.push_back(RenderStep::NamedVector{name, value});
}

Vector4 RecordingRenderer::Global(const std::string& name, Vector4 fallback) const {
    for (const auto& global : globals_)
        if (global.name == name) return global.value;
    return fallback;
}

void RecordingRenderer::DiscardContents(RenderTexture& target) { Add(RenderStep::Kind::Discard).target = &target; }

PixelRect RecordingRenderer::DrawnRect(const Camera& camera, int width, int height) {
    // The engine:: qualifier is needed, since the plain name would find this method. The answer
    // rests on the scene gathered by the latest RenderFrame.
    return engine::DrawnRect(frame_, camera, width, height, [](const SpriteRenderer&) { return 1.0f; });
}

}  // namespace engine
