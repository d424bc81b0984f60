#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
}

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

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnClick();

    engine::Button* _button = nullptr;
};

}  // namespace Quenhollow
