#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using qhtest::GameRun;

// Hints after a rewarded ad, played headless from the stage with its own data folder.
class AdsE2ETest : public ::testing::Test {
protected:
    static fs::path Script(const std::string& name) { return fs::path(QH_SOURCE_ASSETS) / ".." / "tests" / "e2e" / name; }
    GameRun PlayScript(const std::string& scene, const std::string& name, long frames) const {
        return qhtest::RunGame("--headless --trace --scene " + scene + " --frames " + std::to_string(frames) +
                                   " --script " + qhtest::Quoted(Script(name).string()),
                               scratch.path());
    }
    static void ExpectClean(const GameRun& run) {
        EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
    }

    qhtest::ScratchDir scratch{"qh-ads-e2e-"};
};

TEST_F(AdsE2ETest, AskingForAHintWithConsentAndWatchingTheAdShowsTheHint) {
    const GameRun run = PlayScript("Quenhollow_Stage01", "hint.script", 2000);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectClean(run);
    EXPECT_EQ(run.CountErr("trace: instantiate Prefabs/Dialogs/ConfirmDialog/ConfirmDialogPrefab"), 1) << run.err;
    EXPECT_EQ(run.CountErr("trace: instantiate Prefabs/Dialogs/PrivacyDialog/PrivacyDialogPrefab"), 1) << run.err;
    EXPECT_EQ(run.CountErr("trace: ad rewarded create"), 1) << run.err;
    EXPECT_EQ(run.CountOut("info: You earned 100 gold"), 1) << run.out;
    EXPECT_EQ(run.CountErr("trace: instantiate Prefabs/Dialogs/HintDialog/HintDialogPrefab"), 1) << run.err;
    const size_t reward = run.ErrAt("trace: ad rewarded reward");
    const size_t closed = run.ErrAt("trace: ad rewarded closed");
    const size_t hint = run.ErrAt("trace: instantiate Prefabs/Dialogs/HintDialog/HintDialogPrefab");
    ASSERT_NE(reward, std::string::npos) << run.err;
    EXPECT_LT(reward, closed);
    EXPECT_LT(reward, hint);
    EXPECT_NE(run.ErrAt("trace: ad rewarded destroy"), std::string::npos) << "the watched ad is released";
    // The consent was saved on the way.
    EXPECT_NE(qhtest::ReadBytes(scratch.path() / "ConfigUser.json").find("\"PrivacyAccept\":true"), std::string::npos);
}

TEST_F(AdsE2ETest, WithNoAdToBeHadThereIsNoHintNoMessageAndThePlayGoesOn) {
    const GameRun run = PlayScript("Quenhollow_Stage01", "hint-nofill.script", 2000);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectClean(run);
    EXPECT_EQ(run.CountErr("trace: ad rewarded failed-to-load"), 1) << run.err;
    EXPECT_EQ(run.CountErr("trace: ad rewarded show"), 0) << run.err;
    EXPECT_EQ(run.CountErr("trace: instantiate Prefabs/Dialogs/HintDialog/HintDialogPrefab"), 0) << run.err;
    EXPECT_EQ(run.out.find("info: Handle"), std::string::npos) << "no line of the ad's own: " << run.out;
    EXPECT_EQ(run.CountErr("trace: play Warp on SE1"), 2) << "the map still takes the player on: " << run.err;
}

}  // namespace
