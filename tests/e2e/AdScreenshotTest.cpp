// The real game in a real window (a private Xvfb server): a shown ad covers the screen, and the
// hint it earned shows in the hint dialog. A screenshot run steps a fixed 1/60 s a frame, so the
// frames below fall inside the ad and inside the open hint dialog of tests/e2e/hint-quick.script.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/VirtualDisplay.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Picture.h"

namespace {

namespace fs = std::filesystem;

class AdScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { display = std::make_unique<qhtest::VirtualDisplay>(qhtest::VirtualDisplay::Kind::Xvfb); }
    void TearDown() override { display.reset(); }

    // Plays hint-quick.script in the window from a fresh data folder and returns frame `frame`.
    qhtest::Picture ShootHintScript(int frame, const std::string& name) {
        const fs::path data = scratch.path() / name;
        fs::create_directories(data);
        const fs::path script = fs::path(QH_SOURCE_ASSETS) / ".." / "tests" / "e2e" / "hint-quick.script";
        const fs::path png = scratch.path() / (name + ".png");
        const qhtest::GameRun run = qhtest::RunGame("--scene Quenhollow_Stage01 --script " + qhtest::Quoted(script.string()) +
                                                        " --frames " + std::to_string(frame) + " --screenshot " +
                                                        qhtest::Quoted(png.string()),
                                                    data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return qhtest::Picture::Load(png);
    }

    qhtest::ScratchDir scratch{"qh-ad-shot-"};
    std::unique_ptr<qhtest::VirtualDisplay> display;
};

TEST_F(AdScreenshotTest, AShownAdCoversTheScreenAndTheEarnedHintShowsInItsDialog) {
    const qhtest::Picture ad = ShootHintScript(180, "ad");
    ASSERT_FALSE(ad.pixels.empty());
    // The plain panel everywhere but its words and the close button: no room shows through.
    // y counts up from the bottom of the 720-pixel screen.
    for (const auto& [x, y] : {std::pair{5, 19}, std::pair{640, 119}, std::pair{200, 519}, std::pair{1100, 319}}) {
        const qhtest::Rgb c = ad.At(x, y);
        EXPECT_NEAR(c.r, 41, 6) << x << "," << y;
        EXPECT_NEAR(c.b, 48, 6) << x << "," << y;
    }
    EXPECT_GT(ad.CountInk({440, 400, 400, 80}, 180), 1500) << "\"Advertisement\"";
    EXPECT_GT(ad.CountInk({1200, 640, 66, 66}, 180), 50) << "the close button's cross, after the first second";

    const qhtest::Picture hint = ShootHintScript(400, "hint");
    ASSERT_FALSE(hint.pixels.empty());
    EXPECT_GT(hint.CountInk({280, 360, 720, 80}, 180), 1500) << "the hint's text";
    EXPECT_GT(hint.CountInk({533, 180, 214, 67}, 180), 100) << "the OK button's caption";
}

}  // namespace
