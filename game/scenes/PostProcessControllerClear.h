#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Vignette.h"
#include "engine/tween/Tween.h"
#include "game/data/GameInfo.h"

// On the clear scene's post-processing volume: fades the vignette, the first effect of the
// volume's profile. Both references are taken when the component first becomes active, so they
// are there before any start step of the scene asks for a fade.
class PostProcessControllerClear : public engine::Component {
public:
    engine::PostProcessVolume* ppv = nullptr;
    std::shared_ptr<engine::Vignette> vnt;

    // From full vignette to none over the GameInfo's clearFadeInTime.
    void GameStartFadeIn();
    // From none to full over clearFadeOutTime.
    void GameClearFadeOut();

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    using FadeTime = float (*)(const GameInfo&);
    // Jumps the intensity to `from`, makes the vignette active and tweens it to `to` over the
    // seconds `seconds` reads from the clear manager's GameInfo. Without a GameInfo the error is
    // logged and the vignette is left off, never stuck dark.
    void Fade(float from, float to, const char* what, FadeTime seconds);

    engine::Tween fade_;
};
