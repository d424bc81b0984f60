/*
 * Logs each rewarded-ad event it is handed and, for an earned reward, also opens the hint dialog.
 */
#include "game/ads/RewardController.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "game/ads/ShowCurrentHint.h"

namespace Quenhollow {

namespace {
// A double's shortest text that reads back the same: 100 for 100.0, 0.5 for 0.5.
std::string DefaultText(double value) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the conversion cannot run out of room here.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr alone marks where the text ends.
    return std::string(buffer, result.ptr);
}
}  // namespace

void RewardController::HandleRewardedAdLoaded() { engine::Debug::Log("HandleRewardedAdLoaded event received"); }

void RewardController::HandleRewardedAdFailedToLoad(const std::string& message) {
    engine::Debug::Log("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void RewardController::HandleRewardedAdFailedToShow() {
    engine::Debug::Log("HandleRewardedAdFailedToShow event received with message: ");
}

void RewardController::HandleRewardedAdOpening() { engine::Debug::Log("HandleRewardedAdOpening event received"); }

void RewardController::OnUserEarnedReward(const engine::Reward& reward) {
    engine::Debug::Log("OnUserEarnedReward: reward=" + reward.Type + ", amount=" + DefaultText(reward.Amount));
    // Throws when the scene has no play; the reward has been logged by then.
    ShowCurrentHint();
}

void RewardController::HandleRewardedAdAdClosed() { engine::Debug::Log("HandleRewardedAdClosed event received"); }

}  // namespace Quenhollow
