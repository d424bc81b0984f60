#pragma once
#include "engine/core/Backends.h"

namespace engine {

// No window, no sound device, a fixed step of 1/60 s.
class HeadlessBackend final : public WindowBackend, public RenderBackend, public AudioBackend {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    float NextFrameDelta() override { return kStep; }
    void PollEvents() override {}
    bool CloseRequested() const override { return false; }
    void Present() override {}
    void RenderFrame() override {}
    void Update(float) override {}
};

}  // namespace engine
