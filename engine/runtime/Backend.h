#pragma once
#include <string>

#include "engine/core/Screen.h"

namespace engine {

class GraphicsDevice;

// Everything the runtime needs of a platform, in one class: the clock, input, the window, the
// renderer, audio, opening addresses and screenshots. A new platform is one subclass; the headless
// backend shows how small one can be. Called from the main thread only, by the frame loop in this
// order: NextFrameDelta, PollEvents, (update phase), RenderFrame, Present, UpdateAudio.
class Backend {
public:
    virtual ~Backend() = default;

    // --- clock: seconds since the previous frame (fixed in headless runs)
    virtual float NextFrameDelta() = 0;
    // --- input: reads the platform's events into the engine's input for this frame
    virtual void PollEvents() = 0;
    // --- window: the player asked to close it
    virtual bool CloseRequested() const = 0;
    // The drawable area's size in pixels; read when the runtime is made and after each PollEvents.
    virtual ScreenSize screenSize() const = 0;
    // --- renderer: draws the frame (cameras, post effects, interface), then shows it
    virtual void RenderFrame() = 0;
    virtual void Present() = 0;
    // Where post effects' render steps go while RenderFrame runs; null when nothing takes them.
    virtual GraphicsDevice* graphicsDevice() { return nullptr; }
    // --- audio: called once per frame after rendering, when the sources' state has settled
    virtual void UpdateAudio(float unscaledDelta) = 0;
    // --- addresses: opens one in the user's browser (the runtime traces it first)
    virtual void OpenURL(const std::string& url) = 0;
    // --- screenshot: saves the frame RenderFrame has just drawn (before Present shows it) as a PNG
    //     file. Throws std::runtime_error, saying why, when it cannot (no window, a file that
    //     cannot be written).
    virtual void SaveScreenshot(const std::string& file) = 0;
};

}  // namespace engine
