#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "game/data/MasterIds.h"
#include "game/data/Spot.h"

namespace Quenhollow {

// The state of one play of the stage scene. Owned by the game manager; reset when a play starts.
// NowSpot and RemainTime are the same two value objects for the whole play, so subscriptions made
// before the reset keep working.
class OneGame {
public:
    bool NowLetterOpenFlg = false;   // a message or hint dialog is open
    bool NowItemOpenFlg = false;     // an information, locked-object, pickup or number-code dialog is open
    bool NowMapOpenFlg = false;      // the map's spot list is open
    bool NowMouseHoverOnUI = false;  // the pointer is over a head-up-display button
    bool NowClearFlg = false;        // the clear sequence has begun
    bool NowGameOverFlg = false;     // the time has run out
    engine::ReactiveProperty<Spot> NowSpot{Spot::No01};
    LetterNo OpenLetterNo = LetterNo::No1;
    std::vector<int32_t> NowPickedUpItemIds;    // the inventory, in the order picked up
    std::vector<int32_t> NowUnlockedScenarios;  // scenario events recorded, in order
    std::optional<std::string> HintText;        // hint of the information or number lock opened last
    float CountTime = 0.0f;                     // play time, seconds
    engine::ReactiveProperty<int32_t> RemainTime{60};

    // Resets for a new play; reads the time limit through GameManager::Instance()->_GISO.
    void InitInfo();
    // Play time back to 0 and the remaining time to the limit.
    void ResetRemainingTime();
};

}  // namespace Quenhollow
