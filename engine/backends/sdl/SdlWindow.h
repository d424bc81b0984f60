#pragma once
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/FramePacer.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/core/Screen.h"

namespace engine::sdl {

// The game's window: resizable, with an OpenGL 3.3 core context made current, the frame clock
// and the event pump. Keeps the drawable size (the runtime's screen) as the events change it.
// With vsync the loop keeps the display's pace: the swap waits for the display's refresh, and
// where it returns early (no sync to be had) Swap sleeps the rest of the display's frame. Without
// it, frames come as fast as they are drawn.
class SdlWindow {
public:
    // Longest frame step the game sees, so a stall (a drag of the window, a breakpoint) does not
    // jump the game forward.
    static constexpr float kMaxFrameDelta = 0.1f;

    // Throws std::runtime_error (with SDL's reason) when no window or context can be made.
    SdlWindow(int width, int height, const std::string& title, bool vsync);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    float NextFrameDelta();
    void PollEvents();
    bool closeRequested() const { return closeRequested_ || input_.closeRequested(); }
    ScreenSize drawableSize() const { return drawableSize_; }
    void RequestClose() { closeRequested_ = true; }
    void Swap();

private:
    void UpdateSize();
    void UpdateRefreshRate();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SdlInput input_;
    ScreenSize drawableSize_;
    Uint64 lastCounter_ = 0;
    bool paced_ = false;
    FramePacer pacer_;
    Uint64 frameStart_ = 0;  // when the current frame's work began (0: no frame yet)
    bool closeRequested_ = false;
};

}  // namespace engine::sdl
