#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Quenhollow {

// The map button: opens and closes the map (its background, the spot list and the back-to-title
// button), unless the play is cleared or over. Takes every click.
class MovePositionButtonController : public engine::Component {
public:
    // Set by the scene
    engine::GameObject* _backGroundPanel = nullptr;
    engine::GameObject* _spotList = nullptr;        // carries the SpotListController
    engine::GameObject* _titleBackButton = nullptr;  // carries the TitleBackButtonController

    // True while the play is neither cleared nor over.
    bool MoveButtonClickEnableChk() const;
    // Bound by the scene to the button's pointer enter and exit.
    void PointerEnterEvent();
    void PointerExitEvent();

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnClick();

    engine::Button* _button = nullptr;
};

}  // namespace Quenhollow
