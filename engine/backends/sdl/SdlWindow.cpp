#include "engine/backends/sdl/SdlWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace engine::sdl {

SdlWindow::SdlWindow(int width, int height, const std::string& title, bool vsync) : paced_(vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video cannot start: ") + SDL_GetError());
    // With no display SDL may settle on a driver nobody can see; unless that was asked for
    // (SDL_VIDEODRIVER, as tests and screenshots do), say there is no display.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || *requested == '\0')) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display found");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr || epoxy_gl_version() < 33) {
        const std::string reason = context_ == nullptr ? SDL_GetError() : "the driver offers less than OpenGL 3.3";
        if (context_ != nullptr) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot make an OpenGL 3.3 core context: " + reason);
    }
    // Some displays (a virtual X server) cannot sync to the screen: their swap returns at once, and
    // Swap keeps the pace itself.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    UpdateSize();
    UpdateRefreshRate();
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

float SdlWindow::NextFrameDelta() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const bool first = lastCounter_ == 0;
    const double seconds = first ? 1.0 / 60.0
                                 : static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return std::clamp(static_cast<float>(seconds), 0.0f, kMaxFrameDelta);
}

void SdlWindow::UpdateSize() {
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window_, &pixelW, &pixelH);
    if (pixelW > 0 && pixelH > 0) {
        drawableSize_ = ScreenSize{pixelW, pixelH};
    }
    input_.SetSurface(windowW, windowH, pixelW, pixelH);
}

void SdlWindow::UpdateRefreshRate() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    pacer_.SetRefreshRate(display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0);
}

void SdlWindow::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A window moved to another screen keeps that screen's pace.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) UpdateRefreshRate();
        input_.Handle(event);
    }
    UpdateSize();
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
    if (!paced_) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double rest = frameStart_ == 0 ? 0.0 : pacer_.RestAfter(static_cast<double>(now - frameStart_) / frequency);
    if (rest > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    // The next frame counts from when this one was due to end, so a sleep that overruns a little
    // is taken from the next rest and the pace holds.
    frameStart_ = now + static_cast<Uint64>(rest * frequency);
}

}  // namespace engine::sdl
