#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
class Camera;
class LogSink;
}

namespace qhtest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A saved screenshot, read back with SDL_image.
class Picture {
public:
    static Picture Load(const std::filesystem::path& file);
    // y counts from the bottom, as the engine's screen coordinates do.
    Rgb At(int x, int yUp) const;
    Rgb At(engine::Vector2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
    // Pixels in rect (pixels, lower-left origin) brighter than `level` on every channel: glyph ink.
    int CountInk(const engine::Vector4& rect, int level = 128) const;
    size_t DistinctColours() const;
    // True when every sampled pixel has the colour of the top left one.
    bool Flat() const;

    int width = 0, height = 0;
    bool alphaOpaque = false;
    std::vector<uint8_t> pixels;  // RGBA, top row first
};

// What a camera shows, kept while the scene lives (the scene is gone when the picture is read).
glm::mat4 ViewProjection(const engine::Camera& camera);
// Where a world point lands on a screenshot of the whole screen, in pixels from the lower left.
engine::Vector2 OnScreen(const glm::mat4& viewProjection, const engine::Vector3& world, const Picture& picture);

// A fresh folder for one window test, removed with it. Mesa keeps its shader cache under
// XDG_CACHE_HOME: it goes to the build folder, so window tests do not compile shaders anew.
class WindowTestFolder {
public:
    explicit WindowTestFolder(const std::string& prefix);
    ~WindowTestFolder();
    WindowTestFolder(const WindowTestFolder&) = delete;
    WindowTestFolder& operator=(const WindowTestFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs the scene built by `build` for `frames` frames in a 1280x720 window on a display of `kind`
// and returns the screenshot taken after the last one; works in `dir`. Expects the window to close
// right after its screenshot. The runtime's log goes to `log` when one is given.
Picture RunInWindow(const std::filesystem::path& dir, const std::string& scene, std::function<void()> build,
                    int frames, VirtualDisplay::Kind kind, const std::string& shaders, engine::LogSink* log = nullptr);

}  // namespace qhtest
