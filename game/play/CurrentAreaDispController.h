#pragma once
#include "engine/core/Component.h"
#include "game/data/Spot.h"

namespace engine {
class Text;
}

namespace Quenhollow {

// The head-up label with the name of the area where the player stands.
class CurrentAreaDispController : public engine::Component {
public:
    // Set by the scene
    engine::Text* text = nullptr;

    // The area name of spot, in the current language.
    void UpdateNowSpotDisp(Spot spot);

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
