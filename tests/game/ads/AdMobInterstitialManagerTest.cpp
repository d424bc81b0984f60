// The interstitial ad at the clear scene's restart, over the SDK stand-in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/LogSink.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "game/ads/AdMobInterstitialManager.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

using Quenhollow::AdMobInterstitialManager;
using Strings = std::vector<std::string>;

constexpr const char* kStageLoaded = "scene loaded Quenhollow_Stage01";

class AdMobInterstitialManagerTest : public qhtest::PlayTestWorld {
protected:
    // Starts directly in the clear scene and empties the log after the first step, so that the log
    // checks see only what the ad and the restart write. The pointer kept in ads belongs to that
    // scene and must not be used once the stage has loaded.
    void LoadClear() {
        WriteSettings(0);
        runtime->Start("Quenhollow_Clear");
        ads = AdMobInterstitialManager::Instance();
        ASSERT_NE(ads, nullptr);
        Step();
        log.entries.clear();
    }
    void PressRestart() {
        engine::GameObject* button = engine::SceneManager::GetActiveScene()->FindActive("RestartButton");
        ASSERT_NE(button, nullptr);
        engine::EventSystem::Click(button);
    }
    bool OnStage() const { return engine::SceneManager::GetActiveScene()->name() == "Quenhollow_Stage01"; }

    AdMobInterstitialManager* ads = nullptr;
};

TEST_F(AdMobInterstitialManagerTest, AClosedAdLogsThreeLinesAndTheStageFollowsHalfASecondLaterEvenFromTimeScaleZero) {
    LoadClear();
    engine::GameObject* button = engine::SceneManager::GetActiveScene()->FindActive("RestartButton");
    PressRestart();
    EXPECT_FALSE(button->activeSelf()) << "hidden at once";
    engine::EventSystem::Click(button);  // a hidden button takes no press: one press, one ad
    EXPECT_EQ(CountTrace("ad interstitial create"), 1);
    // The load takes 0.5 s, so the ad is already open when the clock is stopped below. It closes 3
    // s after opening, at 3.5 s, which is just where the next 2.5 s end.
    StepSeconds(1.0f);
    engine::Time::timeScale = 0.0f;  // whatever the clear left it at
    StepSeconds(2.5f);               // the ad's 3 s run on the unscaled clock
    EXPECT_EQ(CountTrace("ad interstitial closed"), 1);
    EXPECT_EQ(InfoLines(), (Strings{"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
                                    "HandleRewardedAdClosed event received"}));
    EXPECT_EQ(runtime->ads().liveAdCount(), 0u) << "the ad is released";
    // Closing the ad has set the stopped clock back to normal speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // 0.45 s falls short of the half-second delay and 0.55 s passes it, so the two checks bracket
    // the moment of the load.
    StepSeconds(0.45f);
    EXPECT_EQ(CountTrace(kStageLoaded), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(CountTrace(kStageLoaded), 1);
    EXPECT_TRUE(OnStage());
}

TEST_F(AdMobInterstitialManagerTest, WithoutAnAdTheRestartGoesAheadAllTheSame) {
    for (const engine::AdOutcome outcome : {engine::AdOutcome::NoFill, engine::AdOutcome::FailShow}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Each round loads the stage once and expects a count of one, so the first round's trace
        // has to go.
        trace.clear();
        LoadClear();
        // Set before the press, because the press is what requests the ad.
        runtime->ads().SetNextOutcome(outcome);
        PressRestart();
        StepSeconds(1.1f);  // the load's 0.5 s, then the restart's
        EXPECT_EQ(CountTrace(kStageLoaded), 1);
        EXPECT_TRUE(OnStage());
        EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
        EXPECT_EQ(runtime->ads().liveAdCount(), 0u);
    }
}

TEST_F(AdMobInterstitialManagerTest, TwoRequestsShowOneAdAfterTheOtherAndRestartOnce) {
    LoadClear();
    ads->RequestInterstitialVideo();
    ads->RequestInterstitialVideo();
    StepSeconds(1.0f);
    EXPECT_EQ(CountTrace("ad interstitial opening"), 1) << "one on screen at a time";
    // 3.6 s after the requests the first ad has closed, at about 3.5 s. The restart's half second
    // then ends near 4 s, inside the next step.
    StepSeconds(2.6f);  // the first closes: the restart begins, and the second is still the scene's
    EXPECT_EQ(CountTrace("ad interstitial closed"), 1);
    StepSeconds(1.0f);
    EXPECT_EQ(CountTrace(kStageLoaded), 1);
    EXPECT_EQ(runtime->ads().liveAdCount(), 0u) << "the clear scene's manager destroyed the other as it went";
    // Longer than an ad's 3 s, so a second ad that had survived would have closed by now and shown
    // up as another load.
    StepSeconds(4.0f);
    EXPECT_EQ(CountTrace(kStageLoaded), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(AdMobInterstitialManagerTest, AnAdClosingWhereThereIsNoClearSceneFailsInTheLogAfterItsRelease) {
    LoadClear();
    ads->RequestInterstitialVideo();
    // Needed only for the handler call, which releases the ad; nothing may read it afterwards.
    engine::MobileAd& ad = *ads->interstitialAd;
    engine::Object::Destroy(engine::SceneManager::GetActiveScene()->FindActive("ClearSceneManager"));
    Step();
    // Reached directly here; from the frame loop the failure goes to the log.
    EXPECT_THROW(ads->HandleInterstitialAdClosed(ad), std::runtime_error);
    // Zero although the handler threw: the release comes before the step that fails.
    EXPECT_EQ(runtime->ads().liveAdCount(), 0u);
    EXPECT_TRUE(log.Contains("ClearSceneManager をアタッチしているGameObjectはありません"));
}

}  // namespace
