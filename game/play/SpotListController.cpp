#include "game/play/SpotListController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/Const.h"
#include "game/data/UserDataManager.h"

namespace Quenhollow {

void SpotListController::SpotDisp() {
    const auto language = static_cast<Language>(UserDataManager::configUser().Language);
    for (size_t i = 0; i < textList.size(); ++i) {
        if (textList[i] == nullptr) throw std::runtime_error("SpotListController: label " + std::to_string(i) + " is not set");
        textList[i]->text = Const::areaDict.at({static_cast<Spot>(i), language});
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
