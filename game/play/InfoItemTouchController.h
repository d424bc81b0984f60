#pragma once
#include "game/data/MasterIds.h"
#include "game/play/SpotTouchController.h"

namespace Quenhollow {

// An information object. It glows while the player stands at its spot; a touch opens its dialog.
class InfoItemTouchController : public SpotTouchController {
public:
    // Set by the scene
    InfoItem infoItem = InfoItem::Item01;

protected:
    void OnAllowedTouch() override;
};

}  // namespace Quenhollow
