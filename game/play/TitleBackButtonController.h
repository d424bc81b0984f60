#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Quenhollow {

// The map's back-to-title button: asks whether to leave the play, unless it is cleared (a game
// over does not block it). Takes every click.
class TitleBackButtonController : public engine::Component {
public:
    // True while the play is not cleared.
    bool TitleButtonClickEnableChk() const;
    // Bound by the scene to the button's pointer enter and exit.
    void PointerEnterEvent();
    void PointerExitEvent();
    // The map has hidden this button. A button hidden under the pointer never hears the pointer
    // leave, so its hover ends here; a hover of another button stays.
    void LetGoOfHover();

    // The controller on a scene's back-to-title button; throws naming owner when it has none.
    static TitleBackButtonController& On(engine::GameObject* button, const std::string& owner);

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnClick();

    engine::Button* _button = nullptr;
    bool hovered_ = false;  // the pointer entered and has not left
};

}  // namespace Quenhollow
