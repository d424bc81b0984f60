// The game runs wherever it is put: installed with `cmake --install` and then moved as a whole, or
// as a build folder copied together with its checkout. A binary without its assets says where it
// looked and stops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "game/data/PolicyPages.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Picture.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

using qhtest::GameRun;
using qhtest::Quoted;

const fs::path kCheckout = fs::path(QH_SOURCE_ASSETS).parent_path();

// Every file under `folder`, relative to it.
std::set<std::string> FilesUnder(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

class RelocatedGame : public ::testing::Test {
protected:
    GameRun Run(const fs::path& binary, const std::string& flags, const std::string& name) const {
        const fs::path data = scratch.path() / ("data-" + name);
        fs::create_directories(data);
        // Started from a folder of its own, far from the checkout and from the binary.
        const fs::path elsewhere = scratch.path() / "elsewhere";
        fs::create_directories(elsewhere);
        return qhtest::RunGameBinary(binary, flags, data, elsewhere);
    }

    // The walkthrough headless, to the clear scene and into the next play.
    void ExpectTheWalkthroughPlays(const fs::path& binary) const {
        const GameRun run = Run(binary,
                                "--headless --trace --scene Quenhollow_Stage01 --script " +
                                    Quoted((kCheckout / "tests" / "e2e" / "walkthrough.script").string()),
                                "walkthrough");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
        EXPECT_EQ(run.CountErr("trace: scene loaded Quenhollow_Clear"), 1) << run.err;
    }

    // The title's privacy link opens the policy page of the assets the binary found.
    void ExpectThePolicyPageUnder(const fs::path& binary, const fs::path& assets) const {
        const fs::path script = scratch.path() / "link.script";
        std::ofstream(script) << "wait 30\nclick PrivacyPolicyLink\nwait 2\nquit\n";
        const GameRun run = Run(binary, "--headless --trace --script " + Quoted(script.string()), "link");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::string page = Quenhollow::PolicyPages::FileUrl((assets / "Resources/Web/PrivacyPolicy.html").string());
        EXPECT_EQ(run.CountErr("trace: open url " + page), 1) << run.err;
    }

    qhtest::ScratchDir scratch{"qh-relocated-"};
};

class InstallE2ETest : public RelocatedGame {};

TEST_F(InstallE2ETest, AnInstalledGameMovedAsAWholePlaysAndDrawsTheStageInAWindow) {
    const fs::path prefix = scratch.path() / "prefix";
    const fs::path log = scratch.path() / "install.log";
    const std::string install = Quoted(QH_CMAKE_COMMAND) + " --install " + Quoted(QH_BUILD_DIR) + " --prefix " +
                                Quoted(prefix.string()) + " > " + Quoted(log.string()) + " 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << qhtest::ReadBytes(log);

    // The binary and the assets, nothing else (no tests, no benchmarks, no build stamps).
    std::set<std::string> expected = {"bin/quenhollow"};
    for (const fs::path& assets : {fs::path(QH_SOURCE_ASSETS), fs::path(QH_GENERATED_ASSETS)})
        for (const std::string& file : FilesUnder(assets))
            if (fs::path(file).extension() != ".stamp") expected.insert("share/quenhollow/" + file);
    EXPECT_EQ(FilesUnder(prefix), expected);

    const fs::path moved = scratch.path() / "moved" / "prefix";
    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
    const fs::path binary = moved / "bin" / "quenhollow";
    ExpectTheWalkthroughPlays(binary);
    ExpectThePolicyPageUnder(binary, moved / "share" / "quenhollow");

    // In a window the shaders and the font are read too: the stage's glowing boards and its area name.
    const qhtest::VirtualDisplay display(qhtest::VirtualDisplay::Kind::Xvfb);
    const fs::path png = scratch.path() / "stage.png";
    const GameRun run =
        Run(binary, "--scene Quenhollow_Stage01 --frames 60 --screenshot " + Quoted(png.string()), "window");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const qhtest::Picture stage = qhtest::Picture::Load(png);
    ASSERT_FALSE(stage.pixels.empty());
    EXPECT_GT(stage.CountInk({0, 650, 400, 70}, 180), 150) << "the area name";
    int glow = 0;
    for (int y = 0; y < stage.height; ++y)
        for (int x = 0; x < stage.width; ++x) {
            const qhtest::Rgb c = stage.At(x, y);
            if (c.g > 150 && c.g - c.b > 100 && c.r < c.g + 10) ++glow;
        }
    EXPECT_GT(glow, 1500) << "the information boards' outline glow";
}

class MovedBuildE2ETest : public RelocatedGame {};

TEST_F(MovedBuildE2ETest, ABuildFolderCopiedWithItsCheckoutRunsFromTheCopy) {
    const fs::path buildInCheckout = fs::relative(QH_BUILD_DIR, kCheckout);
    if (buildInCheckout.empty() || *buildInCheckout.begin() == "..") GTEST_SKIP() << "the build folder is outside the checkout";
    const fs::path checkout = scratch.path() / "copy-of-checkout";
    const fs::path build = checkout / buildInCheckout;
    fs::create_directories(build);
    fs::copy(QH_GAME_BINARY, build / "quenhollow");
    fs::copy(QH_GENERATED_ASSETS, build / "assets", fs::copy_options::recursive);
    fs::copy(QH_SOURCE_ASSETS, checkout / "assets", fs::copy_options::recursive);

    const fs::path binary = build / "quenhollow";
    ExpectTheWalkthroughPlays(binary);
    ExpectThePolicyPageUnder(binary, checkout / "assets");
}

TEST_F(MovedBuildE2ETest, ABinaryWithoutItsAssetsSaysWhereItLookedAndStops) {
    const fs::path alone = scratch.path() / "alone";
    fs::create_directories(alone);
    fs::copy(QH_GAME_BINARY, alone / "quenhollow");
    const GameRun run = Run(alone / "quenhollow", "--headless --frames 1", "alone");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(run.out, "") << "nothing started";
    EXPECT_NE(run.err.find("quenhollow: no asset folder found; looked in " + (alone / "assets").string()), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find((scratch.path() / "share" / "quenhollow").string() + " (an installed game)"), std::string::npos)
        << run.err;
}

}  // namespace
