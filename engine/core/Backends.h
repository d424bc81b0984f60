#pragma once

namespace engine {

// The three small contracts a platform fulfils. Headless implements them without a window, a
// sound device or a real clock; the SDL backend with a window, OpenGL and SDL audio.

class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    // Seconds since the previous frame (fixed in headless runs).
    virtual float NextFrameDelta() = 0;
    // Reads the platform's events into the engine's input for this frame.
    virtual void PollEvents() = 0;
    virtual bool CloseRequested() const = 0;
    virtual void Present() = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void RenderFrame() = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Called once per frame after rendering: the audio sources' state has settled for the frame.
    virtual void Update(float unscaledDelta) = 0;
};

}  // namespace engine
