#pragma once
#include <memory>
#include <string>

#include "engine/ads/MobileAd.h"

namespace engine {

// A full-screen ad that pays a reward when it has been watched to the end.
class RewardedAd final : public MobileAd {
public:
    static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

    Signal<MobileAd&, const Reward&> OnUserEarnedReward;

    explicit RewardedAd(std::string adUnitId) : MobileAd(AdKind::Rewarded, std::move(adUnitId)) {}

private:
    void RaiseReward(const Reward& reward) override { OnUserEarnedReward.Raise(*this, reward); }
};

}  // namespace engine
