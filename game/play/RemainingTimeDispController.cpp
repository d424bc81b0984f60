/*
 * Mirrors the play's RemainTime into a text label through a subscription made at Start, so no
 * per-frame update is needed.
 */
#include "game/play/RemainingTimeDispController.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Text.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

void RemainingTimeDispController::Start() {
    // Said once here, rather than skipped at every tick.
    if (_remainingTime == nullptr) throw std::runtime_error("RemainingTimeDispController: _remainingTime is not set");
    // Each value replaces the whole text: 65 shows as "65", not split into minutes.
    RequireGameManager()
        .oneGame.RemainTime.Subscribe([this](const int32_t& seconds) { _remainingTime->text = std::to_string(seconds); })
        .AddTo(this);
}

}  // namespace Quenhollow
