/*
 * Joins window, renderer, audio and URL opener behind the Backend interface, mostly by passing
 * each call to the part that does it. The window is made first because the renderer needs its GL
 * context, and teardown runs in reverse. Present also counts frames to know when to take the
 * screenshot.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include <SDL.h>

#include "engine/backends/sdl/GlRenderer.h"
#include "engine/backends/sdl/Screenshot.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/sdl/UrlOpener.h"

namespace engine {

SdlBackend::SdlBackend(Options options) : options_(std::move(options)) {
    window_ = std::make_unique<sdl::SdlWindow>(options_.width, options_.height, options_.title, options_.vsync);
    // A constructor that throws never gets its destructor run, so the window and SDL are shut down
    // here before the error goes on.
    try {
        renderer_ = std::make_unique<sdl::GlRenderer>(options_.shaderDirectory);
    } catch (...) {
        window_.reset();
        SDL_Quit();
        throw;
    }
    audio_ = std::make_unique<sdl::SdlAudio>();
    urls_ = std::make_unique<sdl::UrlOpener>();
}

SdlBackend::~SdlBackend() {
    urls_.reset();
    audio_.reset();
    renderer_.reset();  // GL objects go while the context is still there
    window_.reset();
    SDL_Quit();
}

float SdlBackend::NextFrameDelta() { return window_->NextFrameDelta(); }

void SdlBackend::PollEvents() {
    window_->PollEvents();
    urls_->ReapFinished();
}

bool SdlBackend::CloseRequested() const { return window_->closeRequested(); }

ScreenSize SdlBackend::screenSize() const { return window_->drawableSize(); }

void SdlBackend::RenderFrame() { renderer_->RenderFrame(); }

void SdlBackend::Present() {
    ++framesPresented_;
    // The counter is already 1 on the first frame, so the default screenshotFrame of 0 never
    // matches. The read comes before Swap, after which the back buffer's contents are undefined.
    if (!options_.screenshotFile.empty() && framesPresented_ == options_.screenshotFrame) {
        SaveScreenshot(options_.screenshotFile);
        window_->RequestClose();
    }
    window_->Swap();
}

void SdlBackend::UpdateAudio(float unscaledDelta) { audio_->Update(unscaledDelta); }

void SdlBackend::OpenURL(const std::string& url) { urls_->Open(url); }

void SdlBackend::SaveScreenshot(const std::string& file) {
    const ScreenSize size = window_->drawableSize();
    sdl::SaveScreenshot(file, size.width, size.height);
}

}  // namespace engine
