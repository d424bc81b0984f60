// The real game in a real window (a private Xvfb server): the title and the stage are drawn, and
// the stage's area label shows the Japanese name when the settings say Japanese.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/engine/backends/sdl/VirtualDisplay.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct Image {
    int width = 0, height = 0;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};

    // Red, green, blue of a pixel (origin top left).
    void Rgb(int x, int y, Uint8& r, Uint8& g, Uint8& b) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), surface->format, &r, &g, &b);
    }
    // Pixels in a rectangle light enough to be the labels' text.
    int BrightPixels(int x0, int y0, int w, int h) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                Uint8 r, g, b;
                Rgb(x, y, r, g, b);
                if (r > 180 && g > 180 && b > 180) ++n;
            }
        return n;
    }
};

Image Load(const fs::path& file) {
    Image image;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (raw == nullptr) return image;
    image.surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(raw);
    image.width = image.surface->w;
    image.height = image.surface->h;
    return image;
}

class GameScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { display = std::make_unique<qhtest::VirtualDisplay>(qhtest::VirtualDisplay::Kind::Xvfb); }
    void TearDown() override { display.reset(); }
    // Runs the game in a window for `frames` frames and returns the last one.
    Image Shoot(const std::string& scene, int language, const std::string& name) {
        const fs::path data = scratch.path() / name;
        fs::create_directories(data);
        std::ofstream(data / "ConfigUser.json") << "{\"Language\":" << language
                                                << ",\"BGMVolume\":8,\"SeVolume\":8,\"PrivacyAccept\":false}\n";
        const fs::path png = scratch.path() / (name + ".png");
        const qhtest::GameRun run =
            qhtest::RunGame("--scene " + scene + " --frames 60 --screenshot " + qhtest::Quoted(png.string()), data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return Load(png);
    }
    static bool FlatColour(const Image& image) {
        Uint8 r0, g0, b0;
        image.Rgb(0, 0, r0, g0, b0);
        for (int y = 0; y < image.height; y += 7)
            for (int x = 0; x < image.width; x += 7) {
                Uint8 r, g, b;
                image.Rgb(x, y, r, g, b);
                if (r != r0 || g != g0 || b != b0) return false;
            }
        return true;
    }

    qhtest::ScratchDir scratch{"qh-shot-"};
    std::unique_ptr<qhtest::VirtualDisplay> display;
};

TEST_F(GameScreenshotTest, TheTitleAndTheStageAreDrawnAndTheAreaNameFollowsTheLanguage) {
    const Image title = Shoot("Quenhollow_Title", 0, "title");
    ASSERT_NE(title.surface, nullptr);
    EXPECT_EQ(title.width, 1280);
    EXPECT_EQ(title.height, 720);
    EXPECT_FALSE(FlatColour(title));

    const Image english = Shoot("Quenhollow_Stage01", 0, "stage-en");
    const Image japanese = Shoot("Quenhollow_Stage01", 1, "stage-ja");
    ASSERT_NE(english.surface, nullptr);
    ASSERT_NE(japanese.surface, nullptr);
    EXPECT_EQ(japanese.width, 1280);
    EXPECT_EQ(japanese.height, 720);
    EXPECT_FALSE(FlatColour(japanese));

    // The area label sits at the top left: "Corridor" in English, "通路" in Japanese.
    const int x0 = 0, y0 = 0, w = 400, h = 70;
    const int inkEnglish = english.BrightPixels(x0, y0, w, h);
    const int inkJapanese = japanese.BrightPixels(x0, y0, w, h);
    EXPECT_GT(inkEnglish, 150);
    EXPECT_GT(inkJapanese, 150);
    int differing = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Uint8 r1, g1, b1, r2, g2, b2;
            english.Rgb(x, y, r1, g1, b1);
            japanese.Rgb(x, y, r2, g2, b2);
            if (std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 90) ++differing;
        }
    EXPECT_GT(differing, 150) << "the Japanese label should not look like the English one";
}

}  // namespace
