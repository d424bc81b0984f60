/*
 * Runs the game binary on the stage scene without a window and judges each run by its exit code
 * and its two output streams. Standard output holds the log lines, standard error the engine
 * trace. The fixture supplies the fixed flags and a data folder, a test adds a frame count or a
 * script, and the returned run is searched by line count and by position. The walkthrough is
 * checked in detail once, then more briefly at other window shapes.
 */
#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using qhtest::GameRun;

// Plays the stage scene headless with its own data folder, as a player would start it from a shell.
class PlayE2ETest : public ::testing::Test {
protected:
    static fs::path Script(const std::string& name) { return fs::path(QH_SOURCE_ASSETS) / ".." / "tests" / "e2e" / name; }

    // flags: e.g. "--frames 120" or "--script FILE".
    GameRun Play(const std::string& flags) const {
        return qhtest::RunGame("--headless --scene Quenhollow_Stage01 --trace " + flags, scratch.path());
    }
    // The shipped scripts end with quit, so frames is a ceiling that stops a run whose script
    // never gets that far.
    GameRun PlayScript(const std::string& name, long frames) const {
        return Play("--frames " + std::to_string(frames) + " --script " + qhtest::Quoted(Script(name).string()));
    }

    // GoogleTest builds a new fixture for each test, so every play gets a folder of its own and no
    // settings carry over.
    qhtest::ScratchDir scratch{"qh-play-e2e-"};
};

TEST_F(PlayE2ETest, TheStageStartsAndWarpsThePlayerToTheCorridor) {
    const GameRun run = Play("--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.CountOut("info: Intialize Complete"), 1) << run.out;
    EXPECT_EQ(run.CountErr("trace: play Warp on SE1"), 1) << run.err;
    // Exit code 0 is not enough: the game can log an error and still exit normally, as it does for
    // a broken settings file in StartupE2ETest.
    EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
}

TEST_F(PlayE2ETest, TheWalkthroughSolvesThePuzzleReachesTheClearSceneAndPlaysAgain) {
    const GameRun run = PlayScript("walkthrough.script", 20000);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Every scripted click found its object and nothing failed on the way.
    EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
    EXPECT_EQ(run.CountOut("info: 正解！！"), 4) << run.out;              // four codes
    EXPECT_EQ(run.CountOut("info: 入力文字が違います"), 1) << run.out;    // 650 is not 0650
    EXPECT_EQ(run.CountOut("info: Close LockedItem Dialog"), 6) << run.out;  // 4 openings, 1 too early, 1 again
    EXPECT_EQ(run.CountErr("trace: instantiate Prefabs/UI/PickedupItemIcon/PickedupItemIconPrefab"), 4) << run.err;
    // The timeout test below gets this dialog when time runs out, so zero here shows that the
    // walkthrough finished within the limit.
    EXPECT_EQ(run.CountErr("trace: instantiate Prefabs/Dialogs/GameOverDialog/GameOverDialogPrefab"), 0);

    const size_t musicOff = run.ErrAt("trace: stop BGM1");
    const size_t door = run.ErrAt("trace: play Open_Exit_Door on SE1");
    const size_t clear = run.ErrAt("trace: scene loaded Quenhollow_Clear");
    // A line that is not found gives npos, the largest size_t. As musicOff that fails the first
    // comparison by itself, but as door or clear it would satisfy "less than", so these two are
    // asserted before the order is compared.
    ASSERT_NE(door, std::string::npos) << run.err;
    ASSERT_NE(clear, std::string::npos) << run.err;
    EXPECT_LT(musicOff, door);
    EXPECT_LT(door, clear);
    // The restart button shows an interstitial (ads fill by default), then leads back into the stage,
    // where a new play begins.
    EXPECT_EQ(run.CountErr("trace: ad interstitial opening"), 1) << run.err;
    EXPECT_EQ(run.CountOut("info: HandleRewardedAdClosed event received"), 1) << run.out;
    const size_t adClosed = run.err.find("trace: ad interstitial closed\n", clear);
    ASSERT_NE(adClosed, std::string::npos) << run.err;
    // The search starts at adClosed because the first load of the stage is traced with the same
    // text; searched from the beginning, that earlier line would match and say nothing about the
    // restart.
    EXPECT_NE(run.err.find("trace: scene loaded Quenhollow_Stage01", adClosed), std::string::npos) << run.err;
    EXPECT_EQ(run.CountOut("info: Intialize Complete"), 2) << "the new play's start: " << run.out;
}

TEST_F(PlayE2ETest, LeftAloneThePlayRunsOutOfTimeIntoTheGameOverDialogAndStartsAgain) {
    const GameRun run = PlayScript("timeout.script", 37000);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.CountErr("trace: instantiate Prefabs/Dialogs/GameOverDialog/GameOverDialogPrefab"), 1) << run.err;
    EXPECT_EQ(run.CountErr("trace: scene loaded Quenhollow_Stage01"), 2) << run.err;  // played again
    EXPECT_EQ(run.CountOut("info: Intialize Complete"), 2) << run.out;
    EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
}

// Scripts press where the objects show, so a layout that hides a button or a room object at some
// window shape fails here.
class WalkthroughShapeE2ETest : public PlayE2ETest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WalkthroughShapeE2ETest, TheWalkthroughPlaysThroughAtThisWindowShape) {
    const GameRun run = Play(std::string("--window ") + GetParam() + " --frames 20000 --script " +
                             qhtest::Quoted(Script("walkthrough.script").string()));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
    EXPECT_EQ(run.CountOut("info: 正解！！"), 4) << run.out;
    EXPECT_NE(run.ErrAt("trace: scene loaded Quenhollow_Clear"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WalkthroughShapeE2ETest,
                         ::testing::Values("800x600", "1280x400", "1920x1200", "720x1280"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Builds the test's name suffix: "800x600" becomes "W800_600".
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == 'x') c = '_';
                             return "W" + name;
                         });

}  // namespace
