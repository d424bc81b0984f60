#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quenhollow {

// The map's list of the eight spots. Names its buttons in the current language when it is first
// shown, and hides the map when a spot button has warped the player.
class SpotListController : public engine::Component {
public:
    // Set by the scene
    engine::GameObject* _backGroundPanel = nullptr;  // the same panel as the map button's
    engine::GameObject* _titleBackButton = nullptr;  // the same button as the map button's
    std::vector<engine::Text*> textList;             // label i names Spot i; at most eight

    // The area names into textList, in the current language.
    void SpotDisp();
    // Hides the background panel, the back-to-title button and the list itself, in this order.
    void DisableSpotListAndTitleBack();

protected:
    void Awake() override { SpotDisp(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
