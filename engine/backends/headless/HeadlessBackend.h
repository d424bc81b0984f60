#pragma once
#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/core/Backends.h"

namespace engine {

// No window, no sound device, a fixed step of 1/60 s. Frames are rendered by the recording
// renderer: post effects run, nothing is drawn.
class HeadlessBackend final : public WindowBackend, public RenderBackend, public AudioBackend {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    float NextFrameDelta() override { return kStep; }
    void PollEvents() override {}
    bool CloseRequested() const override { return false; }
    void Present() override {}
    void RenderFrame() override { renderer_.RenderFrame(); }
    void Update(float) override {}

    RecordingRenderer& renderer() { return renderer_; }

private:
    RecordingRenderer renderer_;
};

}  // namespace engine
