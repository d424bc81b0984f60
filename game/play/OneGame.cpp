#include "game/play/OneGame.h"

#include <stdexcept>

#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

namespace {

// The time limit of the stage scene's designer parameters; throws when the scene lacks them.
int32_t LimitTime() {
    const GameManager& manager = RequireGameManager();
    if (!manager._GISO) throw std::runtime_error("OneGame: the GameManager has no GameInfo (_GISO)");
    return manager._GISO->limitTime;
}

}  // namespace

void OneGame::InitInfo() {
    OpenLetterNo = LetterNo::No1;
    CountTime = 0.0f;
    NowLetterOpenFlg = false;
    NowItemOpenFlg = false;
    NowMapOpenFlg = false;
    NowMouseHoverOnUI = false;
    NowClearFlg = false;
    NowGameOverFlg = false;
    RemainTime = LimitTime();
    NowPickedUpItemIds = {};
    NowUnlockedScenarios = {};
    HintText = "";
}

void OneGame::ResetRemainingTime() {
    CountTime = 0.0f;
    RemainTime = LimitTime();
}

}  // namespace Quenhollow
