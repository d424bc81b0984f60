/*
 * Fills the map's labels with area names and later switches the map's objects off. References are
 * checked as they are reached, so a missing one throws with the earlier steps already done.
 */
#include "game/play/SpotListController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/DataLookup.h"

namespace Quenhollow {

void SpotListController::SpotDisp() {
    for (size_t i = 0; i < textList.size(); ++i) {
        if (textList[i] == nullptr) throw std::runtime_error("SpotListController: label " + std::to_string(i) + " is not set");
        // The index is cast to the Spot, so the order of textList decides which label gets which
        // name.
        textList[i]->text = DataLookup::AreaName(static_cast<Spot>(i));
    }
}

void SpotListController::DisableSpotListAndTitleBack() {
    if (_backGroundPanel == nullptr) throw std::runtime_error("SpotListController: _backGroundPanel is not set");
    _backGroundPanel->SetActive(false);
    if (_titleBackButton == nullptr) throw std::runtime_error("SpotListController: _titleBackButton is not set");
    _titleBackButton->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace Quenhollow
