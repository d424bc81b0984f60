// The real game in a real window (a private Xvfb server): the title and the stage are drawn, and
// the stage's area label shows the Japanese name when the settings say Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/VirtualDisplay.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Picture.h"

namespace {

namespace fs = std::filesystem;

using Image = qhtest::Picture;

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
        return qhtest::Picture::Load(png);
    }

    qhtest::ScratchDir scratch{"qh-shot-"};
    std::unique_ptr<qhtest::VirtualDisplay> display;
};

TEST_F(GameScreenshotTest, TheTitleAndTheStageAreDrawnAndTheAreaNameFollowsTheLanguage) {
    const Image title = Shoot("Quenhollow_Title", 0, "title");
    ASSERT_FALSE(title.pixels.empty());
    EXPECT_EQ(title.width, 1280);
    EXPECT_EQ(title.height, 720);
    EXPECT_FALSE(title.Flat());

    const Image english = Shoot("Quenhollow_Stage01", 0, "stage-en");
    const Image japanese = Shoot("Quenhollow_Stage01", 1, "stage-ja");
    ASSERT_FALSE(english.pixels.empty());
    ASSERT_FALSE(japanese.pixels.empty());
    EXPECT_EQ(japanese.width, 1280);
    EXPECT_EQ(japanese.height, 720);
    EXPECT_FALSE(japanese.Flat());

    // The area label sits at the top left: "Corridor" in English, "通路" in Japanese (y counts up).
    const int x0 = 0, y0 = 650, w = 400, h = 70;
    const int inkEnglish = english.CountInk({x0, y0, w, h}, 180);
    const int inkJapanese = japanese.CountInk({x0, y0, w, h}, 180);
    EXPECT_GT(inkEnglish, 150);
    EXPECT_GT(inkJapanese, 150);
    int differing = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const qhtest::Rgb e = english.At(x, y), j = japanese.At(x, y);
            if (std::abs(e.r - j.r) + std::abs(e.g - j.g) + std::abs(e.b - j.b) > 90) ++differing;
        }
    EXPECT_GT(differing, 150) << "the Japanese label should not look like the English one";

    // The Corridor's information boards glow green to yellow; nothing else on screen has that hue.
    int glow = 0;
    for (int y = 0; y < english.height; ++y)
        for (int x = 0; x < english.width; ++x) {
            const qhtest::Rgb c = english.At(x, y);
            if (c.g > 150 && c.g - c.b > 100 && c.r < c.g + 10) ++glow;
        }
    EXPECT_GT(glow, 1500);
}

TEST_F(GameScreenshotTest, TheClearSceneOpensWithDarkCornersThatClearAfterTheFade) {
    const Image start = Shoot("Quenhollow_Clear", 0, "clear-start", 2);
    // The window counts real time: enough frames for the 3 s fade-in even when frames are quick.
    const Image after = Shoot("Quenhollow_Clear", 0, "clear-after", 900);
    ASSERT_FALSE(start.pixels.empty());
    ASSERT_FALSE(after.pixels.empty());
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{1274, 5}, std::pair{5, 714}, std::pair{1274, 714}}) {
        const qhtest::Rgb early = start.At(x, y);
        EXPECT_LT(early.r + early.g + early.b, 30) << "corner " << x << "," << y << " at the start";
        EXPECT_GT(after.At(x, y).b, 85) << "corner " << x << "," << y << " after the fade: the morning blue";
    }
    // The middle is never dark, and the ending text is there from the start (y counts up).
    EXPECT_GT(start.At(640, 289).b, 40);
    EXPECT_GT(start.CountInk({240, 340, 800, 100}, 180), 300);
}

}  // namespace
