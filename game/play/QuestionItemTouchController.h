#pragma once
#include "game/data/MasterIds.h"
#include "game/play/SpotTouchController.h"

namespace Quenhollow {

// A number lock. It glows while the player stands at its spot; a touch opens its code dialog.
class QuestionItemTouchController : public SpotTouchController {
public:
    // Set by the scene
    QuestionItem questionItem = QuestionItem::Item01;

protected:
    void OnAllowedTouch() override;
};

}  // namespace Quenhollow
