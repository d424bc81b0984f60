#pragma once
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/SdlInput.h"

namespace engine::sdl {

// The game's window: resizable, with an OpenGL 3.3 core context made current, the frame clock
// and the event pump. Keeps Screen::width/height at the drawable size.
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
    void RequestClose() { closeRequested_ = true; }
    void Swap();

private:
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SdlInput input_;
    Uint64 lastCounter_ = 0;
    bool closeRequested_ = false;
};

}  // namespace engine::sdl
