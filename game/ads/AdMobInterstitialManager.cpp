/*
 * Carries an interstitial ad from request to restart. RequestInterstitialVideo creates the ad,
 * binds its events and starts the load; the loaded event shows it. A failed load, a failed show
 * and a close all end alike: the ad is released, then the clear scene moves on. ads_ holds the
 * requested ads until they are released, while interstitialAd points to the latest.
 */
#include "game/ads/AdMobInterstitialManager.h"

#include <stdexcept>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/Debug.h"
#include "game/ads/AdHandlerBinding.h"
#include "game/ads/AdUnitIds.h"
#include "game/scenes/ClearSceneManager.h"

namespace Quenhollow {

void AdMobInterstitialManager::Awake() {
    // An object that CheckInstance turns down does not initialize the SDK.
    if (!CheckInstance()) return;
    engine::MobileAds::Initialize([](const engine::InitializationStatus&) {});
}

void AdMobInterstitialManager::OnDestroy() {
    ads_.DestroyAll();
    interstitialAd.reset();
}

void AdMobInterstitialManager::RequestInterstitialVideo() {
    // A second request replaces only this pointer; the earlier ad stays in ads_ until one of its
    // own events releases it.
    interstitialAd = engine::InterstitialAd::Create(AdUnitIds::Interstitial);
    ads_.Add(interstitialAd);
    engine::InterstitialAd& ad = *interstitialAd;
    using M = AdMobInterstitialManager;
    ad.OnAdLoaded.Connect(BindAdHandler(this, &M::HandleInterstitialAdLoaded, "loaded"));
    ad.OnAdFailedToLoad.Connect(BindAdHandler(this, &M::HandleInterstitialAdFailedToLoad, "failed-to-load"));
    ad.OnAdOpening.Connect(BindAdHandler(this, &M::HandleInterstitialAdOpening, "opening"));
    ad.OnAdFailedToShow.Connect(BindAdHandler(this, &M::HandleInterstitialAdFailedToShow, "failed-to-show"));
    ad.OnAdClosed.Connect(BindAdHandler(this, &M::HandleInterstitialAdClosed, "closed"));
    const engine::AdRequest request;
    // Shown as soon as it has loaded, after the loaded line.
    ad.OnAdLoaded.Connect([](engine::MobileAd& sender) { sender.Show(); });
    // Comes last, so that all handlers are connected before the load can raise an event.
    ad.LoadAd(request);
}

void AdMobInterstitialManager::HandleInterstitialAdLoaded(engine::MobileAd&) {
    engine::Debug::Log("HandleRewardedAdLoaded event received");
}

// No fill says nothing, and the restart goes ahead without the ad.
void AdMobInterstitialManager::HandleInterstitialAdFailedToLoad(engine::MobileAd& sender, const engine::AdError&) {
    Release(sender);
    Restart();
}

void AdMobInterstitialManager::HandleInterstitialAdOpening(engine::MobileAd&) {
    engine::Debug::Log("HandleRewardedAdOpening event received");
}

void AdMobInterstitialManager::HandleInterstitialAdFailedToShow(engine::MobileAd& sender, const engine::AdError& args) {
    // The message is logged before Release gives up the manager's references to the ad.
    engine::Debug::Log("HandleRewardedAdFailedToShow event received with message: " + args.Message);
    Release(sender);
    Restart();
}

void AdMobInterstitialManager::HandleInterstitialAdClosed(engine::MobileAd& sender) {
    engine::Debug::Log("HandleRewardedAdClosed event received");
    Release(sender);
    Restart();
}

void AdMobInterstitialManager::HandleUserEarnedReward(engine::MobileAd&, const engine::Reward&) {
    engine::Debug::Log("You earned 100 gold");
}

void AdMobInterstitialManager::Release(engine::MobileAd& ad) {
    // Compares the ad just released with the latest one: if A is requested and then B, A's closing
    // takes A out of ads_ and leaves interstitialAd on B.
    if (ads_.Release(ad) == interstitialAd) interstitialAd.reset();
}

void AdMobInterstitialManager::Restart() {
    // Looked up at each restart rather than kept, so no pointer to the clear scene's manager is
    // held between events.
    ClearSceneManager* clear = ClearSceneManager::Instance();
    if (clear == nullptr) throw std::runtime_error("the scene has no ClearSceneManager to restart from");
    clear->NextSceneLoad();
}

}  // namespace Quenhollow
