#pragma once
#include <memory>

#include "engine/ads/AdEventArgs.h"
#include "engine/ads/MobileAd.h"
#include "engine/ads/RewardedAd.h"
#include "game/ads/OwnedAds.h"
#include "game/data/SceneSingleton.h"

namespace Quenhollow {

// The stage's go-between with the advertising SDK for rewarded ads: a request creates, loads and
// (once loaded) shows a new ad; its earned reward opens the hint dialog with the current hint.
class AdMobRewardedManager : public SceneSingleton<AdMobRewardedManager> {
public:
    // Starts a new ad and returns once its load has begun.
    void RequestRewardedVideo();

    // The ad's events, each with the ad that raised it.
    void HandleRewardedAdLoaded(engine::MobileAd& sender);
    void HandleRewardedAdFailedToLoad(engine::MobileAd& sender, const engine::AdError& args);
    void HandleRewardedAdOpening(engine::MobileAd& sender);
    void HandleRewardedAdFailedToShow(engine::MobileAd& sender, const engine::AdError& args);
    void HandleUserEarnedReward(engine::MobileAd& sender, const engine::Reward& args);
    void HandleRewardedAdClosed(engine::MobileAd& sender);

    std::shared_ptr<engine::RewardedAd> rewardedAd;  // the ad requested last

protected:
    void Awake() override;
    // No ad of this scene stays on screen over the next one.
    void OnDestroy() override;

private:
    // Gives up the ad that raised the event; a newer ad still loading is left alone.
    void Release(engine::MobileAd& ad);

    OwnedAds<engine::RewardedAd> ads_;
};

}  // namespace Quenhollow
