#pragma once
#include <stdexcept>
#include <string>

#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/runtime/Backend.h"

namespace engine {

// No window, no sound device, a fixed step of 1/60 s, a screen of 1920x1080 pixels. Frames are
// rendered by the recording renderer: post effects run, nothing is drawn. Addresses are only
// traced (by the runtime).
class HeadlessBackend final : public Backend {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    float NextFrameDelta() override { return kStep; }
    void PollEvents() override {}
    bool CloseRequested() const override { return false; }
    ScreenSize screenSize() const override { return screen_; }
    void RenderFrame() override { renderer_.RenderFrame(); }
    void Present() override {}
    void UpdateAudio(float) override {}
    void OpenURL(const std::string&) override {}
    void SaveScreenshot(const std::string& file) override {
        throw std::runtime_error("no screenshot " + file + " without a window: the headless backend draws nothing");
    }

    RecordingRenderer& renderer() { return renderer_; }
    // Tests: the screen as a resized window would give it, from the runtime's next frame on.
    void SetScreenSize(ScreenSize size) { screen_ = size; }

private:
    RecordingRenderer renderer_;
    ScreenSize screen_;
};

}  // namespace engine
