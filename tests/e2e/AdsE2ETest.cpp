/*
 * Runs the real game without a window on scripted input and judges it by what it leaves behind:
 * the exit code, info and error lines on standard output, trace lines on standard error, and the
 * saved settings. ErrAt gives a trace line's position, so comparing positions proves the order of
 * events, while CountErr and CountOut prove how often something happened. The tests cover an ad
 * that is watched, one that cannot be had, and one that lies over a button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using qhtest::GameRun;

// Hints after a rewarded ad, played headless from the stage with its own data folder.
class AdsE2ETest : public ::testing::Test {
protected:
    static fs::path Script(const std::string& name) { return fs::path(QH_SOURCE_ASSETS) / ".." / "tests" / "e2e" / name; }
    // flags go last on the command line. Every call within a test shares scratch, so a second run
    // starts from the folder the first one used.
    GameRun PlayScript(const std::string& scene, const std::string& name, long frames,
                       const std::string& flags = "") const {
        return qhtest::RunGame("--headless --trace --scene " + scene + " --frames " + std::to_string(frames) +
                                   " --script " + qhtest::Quoted(Script(name).string()) + " " + flags,
                               scratch.path());
    }
    // The restart from the clear scene led into a fresh play, after the ad's last event.
    static void ExpectFreshPlayAfter(const GameRun& run, const std::string& lastAdEvent) {
        const size_t clear = run.ErrAt("trace: scene loaded Quenhollow_Clear");
        // An ASSERT returns from the function it stands in, so a failure here leaves only this
        // helper and the calling test goes on.
        ASSERT_NE(clear, std::string::npos) << run.err;
        // The search starts at the clear scene, so an ad event from earlier in the play is not
        // taken, and the newline makes the event end its line.
        const size_t ad = run.err.find(lastAdEvent + "\n", clear);
        ASSERT_NE(ad, std::string::npos) << run.err;
        // The stage also loads at the beginning of the play; looking only past the ad's event
        // leaves that first load out.
        EXPECT_NE(run.err.find("trace: scene loaded Quenhollow_Stage01", ad), std::string::npos) << run.err;
        EXPECT_EQ(run.CountOut("info: Intialize Complete"), 2) << "the new play's start: " << run.out;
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
    // A missing line gives npos, the largest size_t, so the reward has to be found before its
    // position means anything.
    ASSERT_NE(reward, std::string::npos) << run.err;
    EXPECT_LT(reward, closed);
    // Only the reward's place is fixed; whether the hint opens before or after the closed event is
    // left open.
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

TEST_F(AdsE2ETest, WithNoInterstitialToBeHadTheRestartGoesAheadWithoutIt) {
    const GameRun run = PlayScript("Quenhollow_Stage01", "walkthrough.script", 20000, "--ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectClean(run);
    EXPECT_EQ(run.CountErr("trace: ad interstitial show"), 0) << run.err;
    ExpectFreshPlayAfter(run, "trace: ad interstitial failed-to-load");

    // The same from the script command, straight from the clear scene.
    const GameRun again = PlayScript("Quenhollow_Clear", "restart.script", 400);
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    ExpectClean(again);
    const size_t failed = again.ErrAt("trace: ad interstitial failed-to-load");
    ASSERT_NE(failed, std::string::npos) << again.err;
    EXPECT_NE(again.err.find("trace: scene loaded Quenhollow_Stage01", failed), std::string::npos) << again.err;
}

// A script presses as a mouse does: what covers a button takes the press, and one error line names it.
TEST_F(AdsE2ETest, APressUnderAModalDialogOrUnderTheAdPanelLandsOnWhatCoversTheButton) {
    const fs::path script = scratch.path() / "covered.script";
    std::ofstream(script) << "wait 30\n"
                             "click Info_DutyBoard\n"
                             "wait 40\n"
                             "click MapButton\n"  // line 4: under the information dialog
                             "wait 40\n"
                             "click InfoHintOfferButton\n"
                             "wait 40\n"
                             "click ConfirmOkButton\n"
                             "wait 40\n"
                             "click PrivacyToggle\n"
                             "wait 40\n"
                             "click PrivacyAcceptButton\n"
                             "wait 60\n"
                             "click InfoOkButton\n"  // line 14: under the ad's panel
                             "wait 300\n"
                             "click HintOkButton\n"
                             "wait 40\n"
                             "click InfoOkButton\n"
                             "wait 40\n"
                             "quit\n";
    const GameRun run = qhtest::RunGame("--headless --trace --scene Quenhollow_Stage01 --frames 2000 --script " +
                                            qhtest::Quoted(script.string()),
                                        scratch.path());
    // The two covered presses are logged as errors but do not fail the run, so the exit code is
    // still 0.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string name = script.string();
    EXPECT_EQ(run.CountOut("error: " + name + ":4: click MapButton: the press landed on Blocker"), 1) << run.out;
    EXPECT_EQ(run.CountOut("error: " + name + ":14: click InfoOkButton: the press landed on AdPanel"), 1) << run.out;
    size_t errors = 0;
    // ExpectClean would fail on the two intended errors, so they are counted instead. Stepping one
    // past each match finds the next: with matches at 0 and 90 the searches start at 0, 1 and 91,
    // and the count ends at 2.
    for (size_t at = run.out.find("error: "); at != std::string::npos; at = run.out.find("error: ", at + 1)) ++errors;
    EXPECT_EQ(errors, 2u) << run.out;
    EXPECT_EQ(run.err.find("trace: play MapOpen"), std::string::npos) << "the map stayed shut: " << run.err;
    // The information dialog closed once, by the press after the ad.
    const size_t closed = run.ErrAt("trace: ad rewarded closed");
    ASSERT_NE(closed, std::string::npos) << run.err;
    EXPECT_EQ(run.CountErr("trace: play Think on SE1"), 1) << run.err;
    // This needs the count above: were the sound missing, ErrAt would give npos, which is also
    // greater than closed.
    EXPECT_GT(run.ErrAt("trace: play Think on SE1"), closed) << run.err;
}

}  // namespace
