#include "game/play/RemainingTimeDispController.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

void RemainingTimeDispController::Start() {
    RequireGameManager()
        .oneGame.RemainTime.Subscribe([this](const int32_t& seconds) {
            if (_remainingTime != nullptr) _remainingTime->text = std::to_string(seconds);
        })
        .AddTo(this);
}

}  // namespace Quenhollow
