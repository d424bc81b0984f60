// The real game in a real window (a private Xvfb server): a shown ad covers the screen, and the
// hint it earned shows in the hint dialog. A screenshot run steps a fixed 1/60 s a frame, so the
// frames below fall inside the ad and inside the open hint dialog of tests/e2e/hint-quick.script.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "tests/e2e/ScreenImage.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

class AdScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { display = std::make_unique<qhtest::VirtualDisplay>(qhtest::VirtualDisplay::Kind::Xvfb); }
    void TearDown() override { display.reset(); }

    // Plays hint-quick.script in the window from a fresh data folder and returns frame `frame`.
    qhtest::ScreenImage ShootHintScript(int frame, const std::string& name) {
        const fs::path data = scratch.path() / name;
        fs::create_directories(data);
        const fs::path script = fs::path(QH_SOURCE_ASSETS) / ".." / "tests" / "e2e" / "hint-quick.script";
        const fs::path png = scratch.path() / (name + ".png");
        const qhtest::GameRun run = qhtest::RunGame("--scene Quenhollow_Stage01 --script " + qhtest::Quoted(script.string()) +
                                                        " --frames " + std::to_string(frame) + " --screenshot " +
                                                        qhtest::Quoted(png.string()),
                                                    data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return qhtest::LoadScreenImage(png);
    }

    qhtest::ScratchDir scratch{"qh-ad-shot-"};
    std::unique_ptr<qhtest::VirtualDisplay> display;
};

TEST_F(AdScreenshotTest, AShownAdCoversTheScreenAndTheEarnedHintShowsInItsDialog) {
    const qhtest::ScreenImage ad = ShootHintScript(180, "ad");
    ASSERT_NE(ad.surface, nullptr);
    // The plain panel everywhere but its words and the close button: no room shows through.
    Uint8 r, g, b;
    for (const auto& [x, y] : {std::pair{5, 700}, std::pair{640, 600}, std::pair{200, 200}, std::pair{1100, 400}}) {
        ad.Rgb(x, y, r, g, b);
        EXPECT_NEAR(r, 41, 6) << x << "," << y;
        EXPECT_NEAR(b, 48, 6) << x << "," << y;
    }
    EXPECT_GT(ad.BrightPixels(440, 240, 400, 80), 1500) << "\"Advertisement\"";
    EXPECT_GT(ad.BrightPixels(1200, 14, 66, 66), 50) << "the close button's cross, after the first second";

    const qhtest::ScreenImage hint = ShootHintScript(400, "hint");
    ASSERT_NE(hint.surface, nullptr);
    EXPECT_GT(hint.BrightPixels(280, 280, 720, 80), 1500) << "the hint's text";
    EXPECT_GT(hint.BrightPixels(533, 473, 214, 67), 100) << "the OK button's caption";
}

}  // namespace
