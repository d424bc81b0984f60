#pragma once
#include <memory>

#include "engine/ads/AdEventArgs.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/MobileAd.h"
#include "game/ads/OwnedAds.h"
#include "game/data/SceneSingleton.h"

namespace Quenhollow {

// The clear scene's go-between with the advertising SDK for interstitial ads: a request creates,
// loads and shows one; once it has gone (closed, or it could not load or show) the clear scene's
// restart follows, so no fill and no network never keep the player from playing again.
class AdMobInterstitialManager : public SceneSingleton<AdMobInterstitialManager> {
public:
    // Starts a new ad and returns once its load has begun.
    void RequestInterstitialVideo();

    // The ad's events, each with the ad that raised it.
    void HandleInterstitialAdLoaded(engine::MobileAd& sender);
    void HandleInterstitialAdFailedToLoad(engine::MobileAd& sender, const engine::AdError& args);
    void HandleInterstitialAdOpening(engine::MobileAd& sender);
    void HandleInterstitialAdFailedToShow(engine::MobileAd& sender, const engine::AdError& args);
    void HandleInterstitialAdClosed(engine::MobileAd& sender);
    // An interstitial pays nothing; kept for a scene that binds a reward anyway.
    void HandleUserEarnedReward(engine::MobileAd& sender, const engine::Reward& args);

    std::shared_ptr<engine::InterstitialAd> interstitialAd;  // the ad requested last

protected:
    void Awake() override;
    // No ad of this scene stays on screen over the next one.
    void OnDestroy() override;

private:
    // Gives up the ad that raised the event; a newer ad still loading is left alone.
    void Release(engine::MobileAd& ad);
    // The clear scene's restart; throws, after the singleton's error line, when there is none.
    static void Restart();

    OwnedAds<engine::InterstitialAd> ads_;
};

}  // namespace Quenhollow
