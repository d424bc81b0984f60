/*
 * Drives ads through a whole runtime and compares what the game hears with exact lists of event
 * lines. A test makes an ad, subscribes with Listen, asks for a load, then steps frames; the
 * events come back during those steps and land in `heard` as the ad's id and a word. Listening has
 * to come before loading, or the first event would go unrecorded. The panel is looked up by name
 * in the active scene, and the trace lines give a second view of the same run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::MobileAd;

// The SDK as the game sees it: ads made, loaded and shown on the main thread, their events back on
// the main thread from the frame loop, and the panel a shown ad puts on the screen.
class AdServiceTest : public qhtest::TestWorld {
protected:
    // The base set-up runs first. The scene built here is the one Find searches, and the ad's
    // panel appears among its objects.
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] { engine::GameObject::Create("Stage"); });
    }

    // Subscribes every event of the ad to a line in `heard`, checking the thread.
    void Listen(MobileAd& ad) {
        // The id is turned into text now and copied into each handler, so a handler never has to
        // touch the ad to name it.
        const std::string tag = std::to_string(ad.id()) + " ";
        auto note = [this, tag](const std::string& what) {
            // Sticky: one event on another thread leaves onMain false for the rest of the test,
            // however many right ones follow.
            onMain = onMain && std::this_thread::get_id() == mainThread;
            heard.push_back(tag + what);
        };
        ad.OnAdLoaded.Connect([note](MobileAd&) { note("loaded"); });
        ad.OnAdFailedToLoad.Connect([note](MobileAd&, const engine::AdError&) { note("failed-to-load"); });
        ad.OnAdOpening.Connect([note](MobileAd&) { note("opening"); });
        ad.OnAdFailedToShow.Connect([note](MobileAd&, const engine::AdError& e) { note("failed-to-show: " + e.Message); });
        ad.OnAdClosed.Connect([note](MobileAd&) { note("closed"); });
        // Only a rewarded ad has the reward event, so for an interstitial the cast gives null and
        // nothing more is connected.
        if (auto* rewarded = dynamic_cast<engine::RewardedAd*>(&ad)) {
            rewarded->OnUserEarnedReward.Connect([note](MobileAd&, const engine::Reward&) { note("reward"); });
        }
    }
    // Returns an ad that is ready to show, with "loaded" already in `heard`. Half a second of
    // frames covers the simulator's loading time, so tests that use this start their expected
    // lists with the loaded line.
    std::shared_ptr<engine::RewardedAd> LoadedRewarded() {
        auto ad = engine::RewardedAd::Create("unit");
        Listen(*ad);
        ad->LoadAd(engine::AdRequest{});
        StepSeconds(0.5f);
        return ad;
    }
    engine::GameObject* Find(const std::string& name) const {
        return engine::SceneManager::GetActiveScene()->FindActive(name);
    }
    // Keeps only the ad lines, in order, so other things the runtime traces don't upset an exact
    // comparison.
    std::vector<std::string> AdTrace() const {
        std::vector<std::string> lines;
        for (const auto& t : trace)
            if (t.starts_with("ad ")) lines.push_back(t);
        return lines;
    }

    std::thread::id mainThread = std::this_thread::get_id();
    bool onMain = true;
    std::vector<std::string> heard;
};

// The reward has to be heard before the close. The id is 1 because this is the first ad made in
// the test.
TEST_F(AdServiceTest, ARewardedAdWatchedToTheEndPaysThenClosesWithItsTraceLines) {
    auto ad = LoadedRewarded();
    EXPECT_EQ(heard, (std::vector<std::string>{"1 loaded"}));
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    Step();
    ASSERT_NE(Find("AdOverlay"), nullptr);
    StepSeconds(5.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 loaded", "1 opening", "1 reward", "1 closed"}));
    EXPECT_TRUE(onMain);
    Step();
    EXPECT_EQ(Find("AdOverlay"), nullptr);
    // Destroying by hand gives the last trace line compared below; closing alone does not write
    // it.
    ad->Destroy();
    EXPECT_EQ(AdTrace(), (std::vector<std::string>{"ad rewarded create", "ad rewarded load", "ad rewarded loaded",
                                                   "ad rewarded show", "ad rewarded opening", "ad rewarded reward",
                                                   "ad rewarded closed", "ad rewarded destroy"}));
}

TEST_F(AdServiceTest, TheShownAdCoversTheScreenWithACountdownAndACloseButtonAfterASecond) {
    auto ad = LoadedRewarded();
    ad->Show();
    Step();
    engine::GameObject* panel = Find("AdOverlay");
    ASSERT_NE(panel, nullptr);
    // Looks the object up again on each call and does not check for null, so use it only for
    // labels that are on screen.
    auto label = [&](const char* name) { return Find(name)->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(label("AdTitle"), "Advertisement");
    EXPECT_EQ(label("AdCountdown"), "5");
    EXPECT_EQ(Find("AdCloseButton"), nullptr);  // not yet
    // A little over 1 s has passed, so a little under 4 of the 5 seconds are left and the label
    // still reads 4. Cutting the fraction off would show 3.
    StepSeconds(1.05f);
    EXPECT_EQ(label("AdCountdown"), "4");
    ASSERT_NE(Find("AdCloseButton"), nullptr);

    engine::EventSystem::Click(Find("AdCloseButton"));
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"1 loaded", "1 opening", "1 closed"}));  // closed early: no reward
    // Longer than the whole 5 s ad, so a reward or a second close still scheduled after the early
    // close would turn up here.
    StepSeconds(6.0f);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(Find("AdOverlay"), nullptr);
}

TEST_F(AdServiceTest, AnEventRaisedBeforeItsAdWasDestroyedIsDroppedWithOneTraceLine) {
    auto ad = engine::RewardedAd::Create("unit");
    Listen(*ad);
    ad->LoadAd(engine::AdRequest{});
    // Let the simulator raise "loaded" into the queue without the frame loop handling it yet.
    runtime->ads().SyncClock(engine::Time::unscaledTime + 1.0);
    // The order matters: "loaded" is already queued, the ad is destroyed, and only then does Step
    // handle the queue. Destroying before the clock was moved would test an event that was never
    // raised.
    ad->Destroy();
    ad.reset();
    Step();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(CountTrace("ad rewarded loaded dropped: the ad has been destroyed"), 1);
    EXPECT_EQ(runtime->ads().liveAdCount(), 0u);
}

// The only shared_ptr in the test ends with the inner block, while the load is still pending. The
// later events can arrive only if the SDK holds the ad itself, and the live count of 0 shows that
// it lets go after Destroy.
TEST_F(AdServiceTest, TheSdkKeepsAnAdWhoseOwnerLetGoUntilItIsDestroyed) {
    int32_t id = 0;
    {
        auto ad = engine::RewardedAd::Create("unit");
        id = ad->id();
        Listen(*ad);
        ad->LoadAd(engine::AdRequest{});
        // These handlers use the sender they are given. Capturing `ad` would store a shared_ptr
        // inside the ad's own event and keep the ad alive, which would hide what is tested.
        ad->OnAdLoaded.Connect([](MobileAd& sender) { sender.Show(); });
        ad->OnAdClosed.Connect([](MobileAd& sender) { sender.Destroy(); });  // frees it inside its own event
    }
    // Covers 0.5 s of loading and 5 s on screen, with half a second to spare.
    StepSeconds(6.0f);
    const std::string tag = std::to_string(id) + " ";
    EXPECT_EQ(heard, (std::vector<std::string>{tag + "loaded", tag + "opening", tag + "reward", tag + "closed"}));
    EXPECT_EQ(runtime->ads().liveAdCount(), 0u);
}

TEST_F(AdServiceTest, TheAdCommandSetsTheNextRequestOnlyAndTheDefaultHoldsAfterIt) {
    // The default and the override differ on purpose: FailShow loads and then fails at the show,
    // NoFill fails at the load. The events therefore tell which of the two each ad was given.
    runtime->ads().SetDefaultOutcome(engine::AdOutcome::FailShow);
    runtime->SetScript(engine::ScriptRunner::FromText("ad nofill\nad sometimes\nad\n"));
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // the two bad lines, named by line number
    EXPECT_TRUE(log.Contains("script:2: unknown ad mode \"sometimes\""));

    auto first = engine::RewardedAd::Create("unit");
    auto second = engine::RewardedAd::Create("unit");
    Listen(*first);
    Listen(*second);
    // The first request uses up "nofill"; the second falls back to the default, so it loads and
    // fails only when shown.
    first->LoadAd(engine::AdRequest{});
    second->LoadAd(engine::AdRequest{});
    StepSeconds(0.5f);
    second->Show();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"1 failed-to-load", "2 loaded", "2 failed-to-show: the ad could not be shown"}));
}

TEST_F(AdServiceTest, InitialisationCompletesOnTheMainThreadFromTheFrameLoop) {
    bool done = false;
    engine::MobileAds::Initialize([&](const engine::InitializationStatus&) {
        done = std::this_thread::get_id() == mainThread;
    });
    // Still false straight after the call: the callback is queued, not run inside Initialize. Code
    // that needs the SDK ready must wait for a frame.
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

// An interstitial lasts 3 s. One second after both shows the first still has the screen, and the
// second opens only once the first has closed.
TEST_F(AdServiceTest, TwoInterstitialsShownAtOnceTakeTheScreenOneAfterTheOther) {
    auto a = engine::InterstitialAd::Create("unit");
    auto b = engine::InterstitialAd::Create("unit");
    Listen(*a);
    Listen(*b);
    a->LoadAd(engine::AdRequest{});
    b->LoadAd(engine::AdRequest{});
    StepSeconds(0.5f);
    a->Show();
    b->Show();
    StepSeconds(1.0f);
    int panels = 0;
    // Destroyed objects may still be in the scene's list, so only live ones count as panels.
    for (const auto& obj : engine::SceneManager::GetActiveScene()->objects())
        panels += obj->IsAlive() && obj->name() == "AdOverlay";
    EXPECT_EQ(panels, 1);
    // With the second before it this makes 7 s since the shows, enough for two ads of 3 s one
    // after the other.
    StepSeconds(6.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 loaded", "2 loaded", "1 opening", "1 closed", "2 opening", "2 closed"}));
}

}  // namespace
