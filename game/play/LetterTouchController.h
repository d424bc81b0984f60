#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/data/MasterIds.h"

namespace engine {
class Material;
}

namespace Quenhollow {

// A letter lying in the scene: a touch shows its text, at any spot and as often as touched. It
// carries its own outline, drawn from its sprite renderer's material at every spot.
class LetterTouchController : public engine::Component {
public:
    // Set by the scene
    LetterNo letterNo = LetterNo::No1;

    // The outline width its material's shader reads.
    static constexpr float kOutlineSpread = 0.02f;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnTouch();

    std::shared_ptr<engine::Material> mat;  // the sprite renderer's own copy, taken at set-up
};

}  // namespace Quenhollow
