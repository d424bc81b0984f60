/*
 * Connects the ad objects to the advertising service in both directions. Create, LoadAd, Show and
 * Destroy pass the ad to the current AdService, and Raise turns an AdEvent for the ad into the
 * matching signal, updating the ad's own state before its handlers run.
 */
#include "engine/ads/MobileAd.h"

#include "engine/ads/AdService.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/Object.h"

namespace engine {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    AdService::Current().Initialize(std::move(onComplete));
}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
    // Registration needs a shared_ptr to the finished ad, so it cannot happen in the constructor;
    // an ad built without Create is not registered by this code.
    auto ad = std::make_shared<RewardedAd>(std::move(adUnitId));
    Register(ad);
    return ad;
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    auto ad = std::make_shared<InterstitialAd>(std::move(adUnitId));
    Register(ad);
    return ad;
}

void MobileAd::Register(const std::shared_ptr<MobileAd>& ad) { AdService::Current().Register(ad); }

void MobileAd::LoadAd(const AdRequest&) { AdService::Current().Load(*this); }

void MobileAd::Show() { AdService::Current().Show(*this); }

void MobileAd::Destroy() { AdService::Current().Destroy(*this); }

void MobileAd::RemoveOverlay() {
    if (GameObject* panel = overlay_.Get()) Object::Destroy(panel);
    overlay_.Reset();
}

void MobileAd::Raise(AdEvent event, const std::string& message) {
    switch (event) {
        case AdEvent::Loaded:
            // Set before the signal so that a handler asking IsLoaded gets true.
            loaded_ = true;
            OnAdLoaded.Raise(*this);
            break;
        case AdEvent::FailedToLoad:
            OnAdFailedToLoad.Raise(*this, AdError{message});
            break;
        case AdEvent::Opening:
            OnAdOpening.Raise(*this);
            break;
        case AdEvent::FailedToShow:
            OnAdFailedToShow.Raise(*this, AdError{message});
            break;
        case AdEvent::Reward:
            // The amount is the same for every ad unit. Only RewardedAd overrides RaiseReward; for
            // an interstitial the call does nothing.
            RaiseReward(Reward{"coins", 100.0});
            break;
        case AdEvent::Closed:
            RemoveOverlay();
            OnAdClosed.Raise(*this);
            break;
    }
}

}  // namespace engine
