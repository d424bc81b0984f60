#pragma once
#include <memory>
#include <string>

#include "engine/runtime/Backend.h"

namespace engine {

namespace sdl {
class GlRenderer;
class SdlAudio;
class SdlWindow;
class UrlOpener;
}  // namespace sdl

// The desktop platform: an SDL2 window with an OpenGL 3.3 core renderer, SDL_ttf text, SDL sound,
// mouse, keyboard and touch input, a real clock, and addresses opened with xdg-open.
class SdlBackend final : public Backend {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title;  // the game names its window
        // Keep the display's pace (the swap waits for it, or the loop sleeps the rest of its frame
        // where the swap cannot); off, frames come as fast as they are drawn (benchmarks, screenshots).
        bool vsync = true;
        std::string shaderDirectory;  // holds NAME.vert / NAME.frag
        // Saved as PNG after frame screenshotFrame (counting from 1), then the window asks to close.
        std::string screenshotFile;
        long long screenshotFrame = 0;
    };

    // Throws std::runtime_error, saying why, when no window (or no usable OpenGL) can be had. A
    // missing sound device is not an error.
    explicit SdlBackend(Options options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    float NextFrameDelta() override;
    void PollEvents() override;
    bool CloseRequested() const override;
    ScreenSize screenSize() const override;
    // Saves the screenshot when this is its frame (throws when it cannot be written), then shows
    // the frame.
    void Present() override;
    void RenderFrame() override;
    void UpdateAudio(float unscaledDelta) override;
    void OpenURL(const std::string& url) override;
    void SaveScreenshot(const std::string& file) override;

private:
    Options options_;
    long long framesPresented_ = 0;
    std::unique_ptr<sdl::SdlWindow> window_;
    std::unique_ptr<sdl::GlRenderer> renderer_;
    std::unique_ptr<sdl::SdlAudio> audio_;
    std::unique_ptr<sdl::UrlOpener> urls_;
};

}  // namespace engine
