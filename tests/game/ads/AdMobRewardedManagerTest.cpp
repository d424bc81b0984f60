/*
 * Drives a rewarded ad from its request through load, opening, reward and close, and checks the
 * log lines, the hint dialog and the number of ads still alive. Most tests let the ad service
 * bring the events as time is stepped. Others call the handlers directly, to get an order of
 * events that the timed run does not give. Failures are chosen on the ad service before the
 * request that should meet them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdMobRewardedManager.h"
#include "game/ads/RewardController.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Quenhollow::AdMobRewardedManager;
using Strings = std::vector<std::string>;

// The stage's rewarded-ad manager over the SDK stand-in, with the dialogs' small stage.
class AdMobRewardedManagerTest : public qhtest::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        ads = engine::GameObject::Create("AdMobRewardedManager")->AddComponent<AdMobRewardedManager>();
        // This text lives in the play state, not in the ad manager; tests overwrite it to tell
        // which moment's hint was shown.
        play().HintText = "Look behind the fan.";
    }
    size_t LiveAds() const { return runtime->ads().liveAdCount(); }

    engine::Ref<AdMobRewardedManager> ads;
};

TEST_F(AdMobRewardedManagerTest, AWatchedAdLogsItsEventsShowsTheHintAndIsReleased) {
    ads->RequestRewardedVideo();
    EXPECT_TRUE(InfoLines().empty()) << "the request returns once the load has begun";
    StepSeconds(1.0f);
    EXPECT_NE(Find("AdOverlay"), nullptr);
    play().HintText = "The hint current at the reward";  // read when the reward arrives, not before
    StepSeconds(5.0f);
    // The whole list is compared, so an extra line or a changed order fails too. In a timed run
    // the reward comes before the close.
    EXPECT_EQ(InfoLines(), (Strings{"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
                                    "You earned 100 gold", "HandleRewardedAdClosed event received"}));
    ASSERT_TRUE(StepUntilReady("HintOkButton"));
    EXPECT_EQ(TextOf("HintMessage"), "The hint current at the reward");
    // The flag stays set while the hint is open; the next test sees it cleared after OK.
    EXPECT_TRUE(play().NowLetterOpenFlg);
    EXPECT_EQ(Find("AdOverlay"), nullptr);
    EXPECT_EQ(LiveAds(), 0u);
    // The manager gives up its own handle as well, so it does not keep pointing at a released ad.
    EXPECT_EQ(ads->rewardedAd, nullptr);
}

TEST_F(AdMobRewardedManagerTest, TheRewardOpensTheHintWhetherItComesBeforeOrAfterTheClose) {
    for (const bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward, then close" : "close, then reward");
        ads->RequestRewardedVideo();
        // The ad exists as soon as the request returns, so the handlers can be called without
        // waiting for the load.
        engine::MobileAd& ad = *ads->rewardedAd;
        const engine::Reward reward{"coins", 100.0};
        if (rewardFirst) ads->HandleUserEarnedReward(ad, reward);
        ads->HandleRewardedAdClosed(ad);
        if (!rewardFirst) ads->HandleUserEarnedReward(ad, reward);
        ASSERT_TRUE(StepUntilReady("HintOkButton"));
        EXPECT_EQ(TextOf("HintMessage"), "Look behind the fan.");
        // Closes this round's hint; otherwise the next round would find the old button and pass
        // without a new dialog.
        Click("HintOkButton");
        Step();
        EXPECT_FALSE(play().NowLetterOpenFlg);
    }
    EXPECT_EQ(LiveAds(), 0u);
}

TEST_F(AdMobRewardedManagerTest, AnEmptyHintOpensTheHintDialogWithAnEmptyText) {
    play().HintText = "";
    ads->RequestRewardedVideo();
    StepSeconds(6.0f);
    ASSERT_TRUE(StepUntilReady("HintOkButton"));
    EXPECT_EQ(TextOf("HintMessage"), "");
}

TEST_F(AdMobRewardedManagerTest, TwoRequestsShowTwoAdsOneAfterTheOtherAndEachRewardOpensAHint) {
    ads->RequestRewardedVideo();
    StepSeconds(0.2f);
    ads->RequestRewardedVideo();  // while the first is still loading
    // The second request has now had a full second, enough for a load, so a single overlay means
    // that its ad is waiting for the first to close.
    StepSeconds(1.0f);
    EXPECT_EQ(CountShown("AdOverlay"), 1) << "one ad on screen at a time";
    StepSeconds(5.0f);  // the first closes; releasing it leaves the second alone
    EXPECT_EQ(LiveAds(), 1u);
    EXPECT_EQ(CountShown("AdOverlay"), 1);
    StepSeconds(5.5f);
    EXPECT_EQ(LiveAds(), 0u);
    // Neither hint was closed, so both dialogs are still up and can be counted together.
    EXPECT_EQ(CountShown("HintDialog"), 2);
    int earned = 0;
    // The comparison adds 1 for a matching line and 0 for another.
    for (const auto& line : InfoLines()) earned += line == "You earned 100 gold";
    EXPECT_EQ(earned, 2);
}

TEST_F(AdMobRewardedManagerTest, NoFillTellsNobodyAndTheNextRequestStillWorks) {
    // The outcome holds for one request only: the second request below gets its ad without a
    // reset.
    runtime->ads().SetNextOutcome(engine::AdOutcome::NoFill);
    ads->RequestRewardedVideo();
    StepSeconds(7.0f);
    EXPECT_TRUE(log.entries.empty()) << "a load failure writes no line of its own";
    EXPECT_EQ(CountShown("HintDialog"), 0);
    EXPECT_FALSE(play().NowLetterOpenFlg);

    ads->RequestRewardedVideo();
    StepSeconds(6.0f);
    ASSERT_TRUE(StepUntilReady("HintOkButton"));
}

TEST_F(AdMobRewardedManagerTest, AShowFailureLogsItsMessageReleasesTheAdAndGivesNoHint) {
    runtime->ads().SetNextOutcome(engine::AdOutcome::FailShow);
    ads->RequestRewardedVideo();
    StepSeconds(7.0f);
    // The load itself succeeds, so its line comes first; an ad that fails to show then writes
    // neither an opening nor a closed line.
    EXPECT_EQ(InfoLines(), (Strings{"HandleRewardedAdLoaded event received",
                                    "HandleRewardedAdFailedToShow event received with message: the ad could not be shown"}));
    EXPECT_EQ(LiveAds(), 0u);
    EXPECT_EQ(CountShown("HintDialog"), 0);
}

TEST_F(AdMobRewardedManagerTest, AnAdClosedEarlyEarnsNothingAndIsReleased) {
    ads->RequestRewardedVideo();
    // Long enough for the ad to be on screen, too short for the reward.
    StepSeconds(2.0f);
    Click("AdCloseButton");
    // Runs past the time at which the reward would have come, so a reward still pending after the
    // close would be seen.
    StepSeconds(6.0f);
    EXPECT_EQ(InfoLines(), (Strings{"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
                                    "HandleRewardedAdClosed event received"}));
    EXPECT_EQ(CountShown("HintDialog"), 0);
    EXPECT_EQ(LiveAds(), 0u);
}

TEST_F(AdMobRewardedManagerTest, AnAdOfAManagerThatHasGoneNeverReachesTheNextScene) {
    ads->RequestRewardedVideo();
    StepSeconds(2.0f);  // on screen
    // The next scene has no rewarded-ad manager, so a late event from the old ad would find nobody
    // to handle it.
    engine::SceneManager::RegisterScene("AdsNext", [] { engine::GameObject::Create("Next"); });
    engine::SceneManager::LoadScene("AdsNext");
    Step();
    EXPECT_EQ(LiveAds(), 0u) << "the manager destroyed its ads as it went";
    // Covers the rest of the ad's normal run, in which a leftover callback would show as an
    // overlay, an exception or an error.
    StepSeconds(6.0f);
    EXPECT_EQ(Find("AdOverlay"), nullptr);
    EXPECT_EQ(Exceptions(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AdMobRewardedManagerTest, TheRewardControllersHandlersWriteTheirLines) {
    auto* controller = engine::GameObject::Create("RewardController")->AddComponent<Quenhollow::RewardController>();
    controller->HandleRewardedAdLoaded();
    controller->HandleRewardedAdFailedToLoad("no fill");
    // This handler takes no message, so its line ends after the colon and the space.
    controller->HandleRewardedAdFailedToShow();
    controller->HandleRewardedAdOpening();
    controller->OnUserEarnedReward(engine::Reward{"coins", 2.5});
    controller->HandleRewardedAdAdClosed();
    EXPECT_EQ(InfoLines(), (Strings{"HandleRewardedAdLoaded event received",
                                    "HandleRewardedAdFailedToLoad event received with message: no fill",
                                    "HandleRewardedAdFailedToShow event received with message: ",
                                    "HandleRewardedAdOpening event received", "OnUserEarnedReward: reward=coins, amount=2.5",
                                    "HandleRewardedAdClosed event received"}));
    // The calls do more than log: the hint dialog comes up too, with the play state's current
    // text.
    ASSERT_TRUE(StepUntilReady("HintOkButton"));
    EXPECT_EQ(TextOf("HintMessage"), "Look behind the fan.");
}

}  // namespace
