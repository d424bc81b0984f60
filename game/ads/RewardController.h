#pragma once
#include <string>

#include "engine/ads/AdEventArgs.h"
#include "engine/core/Component.h"

namespace Quenhollow {

// Handlers for rewarded-ad events that a scene may bind; its reward handler shows the current hint.
class RewardController : public engine::Component {
public:
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdFailedToShow();
    void HandleRewardedAdOpening();
    void OnUserEarnedReward(const engine::Reward& reward);
    void HandleRewardedAdAdClosed();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
