/*
 * Carries a rewarded ad from request to hint. RequestRewardedVideo creates the ad, binds its
 * events and starts the load, and the loaded event shows it. The reward event opens the current
 * hint, while a close or a failed show only releases the ad. ads_ holds ads still in use, and
 * rewardedAd points to the latest.
 */
#include "game/ads/AdMobRewardedManager.h"

#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/Debug.h"
#include "game/ads/AdHandlerBinding.h"
#include "game/ads/AdUnitIds.h"
#include "game/ads/HintDialog.h"
#include "game/ads/ShowCurrentHint.h"

namespace Quenhollow {

void AdMobRewardedManager::Awake() {
    if (!CheckInstance()) return;
    engine::MobileAds::Initialize([](const engine::InitializationStatus&) {});
}

void AdMobRewardedManager::OnDestroy() {
    // Destroys the ads still held, then drops the manager's other reference, the one to the latest
    // ad.
    ads_.DestroyAll();
    rewardedAd.reset();
}

void AdMobRewardedManager::RequestRewardedVideo() {
    rewardedAd = engine::RewardedAd::Create(AdUnitIds::Rewarded);
    ads_.Add(rewardedAd);
    engine::RewardedAd& ad = *rewardedAd;
    // Bound through BindAdHandler, so an event arriving after this manager has gone is dropped
    // instead of reaching a dead object.
    ad.OnAdLoaded.Connect(BindAdHandler(this, &AdMobRewardedManager::HandleRewardedAdLoaded, "loaded"));
    ad.OnAdFailedToLoad.Connect(BindAdHandler(this, &AdMobRewardedManager::HandleRewardedAdFailedToLoad, "failed-to-load"));
    ad.OnAdOpening.Connect(BindAdHandler(this, &AdMobRewardedManager::HandleRewardedAdOpening, "opening"));
    ad.OnAdFailedToShow.Connect(BindAdHandler(this, &AdMobRewardedManager::HandleRewardedAdFailedToShow, "failed-to-show"));
    ad.OnUserEarnedReward.Connect(BindAdHandler(this, &AdMobRewardedManager::HandleUserEarnedReward, "reward"));
    ad.OnAdClosed.Connect(BindAdHandler(this, &AdMobRewardedManager::HandleRewardedAdClosed, "closed"));
    const engine::AdRequest request;
    // Shown as soon as it has loaded, after the loaded line.
    ad.OnAdLoaded.Connect([](engine::MobileAd& sender) { sender.Show(); });
    // Starts the load only after the handlers are connected, so that even an event raised during
    // this call is heard.
    ad.LoadAd(request);
}

void AdMobRewardedManager::HandleRewardedAdLoaded(engine::MobileAd&) {
    engine::Debug::Log("HandleRewardedAdLoaded event received");
}

// No fill tells the player nothing; they may ask again.
void AdMobRewardedManager::HandleRewardedAdFailedToLoad(engine::MobileAd&, const engine::AdError&) {}

void AdMobRewardedManager::HandleRewardedAdOpening(engine::MobileAd&) {
    engine::Debug::Log("HandleRewardedAdOpening event received");
}

void AdMobRewardedManager::HandleRewardedAdFailedToShow(engine::MobileAd& sender, const engine::AdError& args) {
    engine::Debug::Log("HandleRewardedAdFailedToShow event received with message: " + args.Message);
    Release(sender);
}

void AdMobRewardedManager::HandleUserEarnedReward(engine::MobileAd&, const engine::Reward&) {
    engine::Debug::Log("You earned 100 gold");
    // The hint hangs on the reward, not on the close, so an ad closed without a reward shows none.
    // The ad is not released here; its closed event does that.
    ShowCurrentHint();
}

void AdMobRewardedManager::HandleRewardedAdClosed(engine::MobileAd& sender) {
    engine::Debug::Log("HandleRewardedAdClosed event received");
    Release(sender);
}

void AdMobRewardedManager::Release(engine::MobileAd& ad) {
    // Clears rewardedAd only if it is the ad being released, so a late event from an older ad
    // leaves a newer request in place.
    if (ads_.Release(ad) == rewardedAd) rewardedAd.reset();
}

}  // namespace Quenhollow
