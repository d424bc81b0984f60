/*
 * Runs a scene in a real window on a virtual display, saves a screenshot and offers ways to
 * examine it. RunInWindow returns the loaded Picture, whose pixels are stored from the top row
 * down while its lookups count y from the bottom. ViewProjection has to be taken while the scene
 * still lives; OnScreen can then turn world points into positions that At accepts, after the scene
 * is gone.
 */
#include "tests/support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/LogSink.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace qhtest {

// A file that cannot be loaded gives an empty picture of size 0 with alphaOpaque false, so callers
// can check the width before they look up pixels.
Picture Picture::Load(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = rgba->w;
    p.height = rgba->h;
    p.alphaOpaque = true;
    p.pixels.resize(static_cast<size_t>(p.width * p.height) * 4);
    for (int y = 0; y < p.height; ++y) {
        // Surface rows may be padded, so each one is found by its pitch and only width * 4 bytes
        // are copied; the stored pixels have no gaps.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + p.width * 4, p.pixels.begin() + static_cast<std::ptrdiff_t>(y * p.width * 4));
        for (int x = 0; x < p.width; ++x) p.alphaOpaque = p.alphaOpaque && row[x * 4 + 3] == 255;
    }
    SDL_FreeSurface(rgba);
    return p;
}

Rgb Picture::At(int x, int yUp) const {
    // Turns the row over: in a picture 720 high, yUp = 0 reads stored row 719. x and yUp must lie
    // inside the picture.
    const size_t i = (static_cast<size_t>(height - 1 - yUp) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
}

// Edges are cut to whole pixels and the far edge is left out: x = 10.5 with width 4 covers columns
// 10 to 13. The rectangle must lie inside the picture, and a channel equal to `level` does not
// count.
int Picture::CountInk(const engine::Vector4& rect, int level) const {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.w); ++y)
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.z); ++x) {
            const Rgb c = At(x, y);
            count += c.r > level && c.g > level && c.b > level;
        }
    return count;
}

size_t Picture::DistinctColours() const {
    std::set<uint32_t> seen;
    // Packs red, green and blue into one number; alpha is left out, so pixels that differ only
    // there count as one colour.
    for (size_t i = 0; i < pixels.size(); i += 4)
        seen.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    return seen.size();
}

// Looks at every seventh pixel in both directions, so a detail smaller than that can go unseen.
// Needs a picture that is not empty.
bool Picture::Flat() const {
    const Rgb topLeft = At(0, height - 1);
    for (int y = 0; y < height; y += 7)  // rows from the top
        for (int x = 0; x < width; x += 7)
            if (!(At(x, height - 1 - y) == topLeft)) return false;
    return true;
}

glm::mat4 ViewProjection(const engine::Camera& camera) {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
}

engine::Vector2 OnScreen(const glm::mat4& viewProjection, const engine::Vector3& world, const Picture& picture) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // Dividing by w gives -1 to 1 across the screen, which is then mapped to pixels: (0, 0)
    // becomes (640, 360) at 1280x720. The point must lie in front of the camera.
    const engine::Vector2 ndc = engine::Vector2(clip) / clip.w;
    return engine::Vector2((ndc.x * 0.5f + 0.5f) * static_cast<float>(picture.width),
                           (ndc.y * 0.5f + 0.5f) * static_cast<float>(picture.height));
}

WindowTestFolder::WindowTestFolder(const std::string& prefix) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    // Applies to the whole process and replaces any earlier value, so the folder has to be made
    // before a window is opened.
    setenv("XDG_CACHE_HOME", (std::filesystem::path(QH_GAME_BINARY).parent_path() / "test-cache").c_str(), 1);
}

WindowTestFolder::~WindowTestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

Picture RunInWindow(const std::filesystem::path& dir, const std::string& scene, std::function<void()> build,
                    int frames, VirtualDisplay::Kind kind, const std::string& shaders, engine::LogSink* log) {
    // The display comes before the backend that opens a window on it, and the runtime is created
    // last; they are taken down in reverse.
    VirtualDisplay display(kind);
    engine::SdlBackend::Options options;
    options.vsync = false;
    options.shaderDirectory = shaders;
    options.screenshotFile = (dir / "shot.png").string();
    options.screenshotFrame = frames;
    engine::SdlBackend backend(options);
    {
        engine::Runtime::Options runtimeOptions;
        runtimeOptions.dataDir = (dir / "data").string();
        runtimeOptions.assetRoots = {QH_GENERATED_ASSETS, QH_SOURCE_ASSETS};
        if (log != nullptr) runtimeOptions.logSinks = {log};
        engine::Runtime runtime(runtimeOptions, backend);
        engine::SceneManager::RegisterScene(scene, std::move(build));
        runtime.Start(scene);
        int ran = 0;
        // The 5 spare frames let a late close request show up as a wrong count, and end the loop
        // if none comes.
        while (!runtime.CloseRequested() && ran < frames + 5) {
            runtime.Step();
            ++ran;
        }
        EXPECT_EQ(ran, frames) << "the window should ask to close right after its screenshot";
    }
    return Picture::Load(dir / "shot.png");
}

}  // namespace qhtest
