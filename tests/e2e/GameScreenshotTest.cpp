// The real game in a real window (a private Xvfb server): the title and the stage are drawn, and
// the stage's area label shows the Japanese name when the settings say Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "tests/e2e/ScreenImage.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using Image = qhtest::ScreenImage;

class GameScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { display = std::make_unique<qhtest::VirtualDisplay>(qhtest::VirtualDisplay::Kind::Xvfb); }
    void TearDown() override { display.reset(); }
    // Runs the game in a window for `frames` frames and returns the last one.
    Image Shoot(const std::string& scene, int language, const std::string& name, int frames = 60) {
        const fs::path data = scratch.path() / name;
        fs::create_directories(data);
        std::ofstream(data / "ConfigUser.json") << "{\"Language\":" << language
                                                << ",\"BGMVolume\":8,\"SeVolume\":8,\"PrivacyAccept\":false}\n";
        const fs::path png = scratch.path() / (name + ".png");
        const qhtest::GameRun run =
            qhtest::RunGame("--scene " + scene + " --frames " + std::to_string(frames) + " --screenshot " +
                                                    qhtest::Quoted(png.string()),
                                                data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return qhtest::LoadScreenImage(png);
    }
    static bool FlatColour(const Image& image) { return image.Flat(); }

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

    // The Corridor's information boards glow green to yellow; nothing else on screen has that hue.
    int glow = 0;
    for (int y = 0; y < english.height; ++y)
        for (int x = 0; x < english.width; ++x) {
            Uint8 r, g, b;
            english.Rgb(x, y, r, g, b);
            if (g > 150 && g - b > 100 && r < g + 10) ++glow;
        }
    EXPECT_GT(glow, 1500);
}

TEST_F(GameScreenshotTest, TheClearSceneOpensWithDarkCornersThatClearAfterTheFade) {
    const Image start = Shoot("Quenhollow_Clear", 0, "clear-start", 2);
    // The window counts real time: enough frames for the 3 s fade-in even when frames are quick.
    const Image after = Shoot("Quenhollow_Clear", 0, "clear-after", 900);
    ASSERT_NE(start.surface, nullptr);
    ASSERT_NE(after.surface, nullptr);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{1274, 5}, std::pair{5, 714}, std::pair{1274, 714}}) {
        Uint8 r, g, b;
        start.Rgb(x, y, r, g, b);
        EXPECT_LT(r + g + b, 30) << "corner " << x << "," << y << " at the start";
        after.Rgb(x, y, r, g, b);
        EXPECT_GT(b, 85) << "corner " << x << "," << y << " after the fade: the morning blue";
    }
    // The middle is never dark, and the ending text is there from the start.
    Uint8 r, g, b;
    start.Rgb(640, 430, r, g, b);
    EXPECT_GT(b, 40);
    EXPECT_GT(start.BrightPixels(240, 280, 800, 100), 300);
}

}  // namespace
