/*
 * Finds the vignette once on waking and drives its intensity between 0 and 1 on request. Awake
 * leaves vnt null when a link of the chain from volume to first effect is missing, and Fade takes
 * that as the sign to do nothing. The two public methods differ just in direction and in which
 * duration they read.
 */
#include "game/scenes/PostProcessControllerClear.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/Vignette.h"
#include "game/data/GameInfo.h"
#include "game/scenes/ClearSceneManager.h"

void PostProcessControllerClear::Awake() {
    ppv = GetComponent<engine::PostProcessVolume>();
    if (ppv == nullptr || !ppv->profile) {
        engine::Debug::LogError("PostProcessControllerClear: " + name() +
                                " has no post-processing volume with a profile; the clear scene shows without its vignette");
        return;
    }
    if (ppv->profile->settings.empty()) {
        engine::Debug::LogError("PostProcessControllerClear: the profile of " + name() +
                                " has no effect settings; the clear scene shows without its vignette");
        return;
    }
    vnt = std::dynamic_pointer_cast<engine::Vignette>(ppv->profile->settings.front());
    if (!vnt) {
        engine::Debug::LogError("PostProcessControllerClear: the first effect of the profile of " + name() +
                                " is not a vignette; the clear scene shows without its vignette");
    }
}

void PostProcessControllerClear::GameStartFadeIn() {
    // A lambda without captures converts to the plain function pointer FadeTime, and it is called
    // only after Fade has found a GameInfo.
    Fade(1.0f, 0.0f, "fade-in", [](const GameInfo& info) { return info.clearFadeInTime; });
}

void PostProcessControllerClear::GameClearFadeOut() {
    Fade(0.0f, 1.0f, "fade-out", [](const GameInfo& info) { return info.clearFadeOutTime; });
}

void PostProcessControllerClear::Fade(float from, float to, const char* what, FadeTime seconds) {
    if (!vnt) return;  // its absence was logged when the component woke
    fade_.Kill();      // a new fade takes over from one still running
    ClearSceneManager* manager = SceneSingleton<ClearSceneManager>::Instance();
    const GameInfo* info = manager != nullptr ? manager->m_GameInfo.get() : nullptr;
    if (info == nullptr) {
        engine::Debug::LogError(std::string("PostProcessControllerClear: the clear manager has no m_GameInfo for the ") +
                                what + " time; the vignette is left off");
        vnt->intensity = 0.0f;
        return;
    }
    // Set before the tween is made, which is given an end value but takes its start through the
    // getter.
    vnt->intensity = from;
    vnt->active = true;
    // The callbacks own a share of the vignette instead of reading vnt through this component.
    std::shared_ptr<engine::Vignette> vignette = vnt;
    fade_ = engine::Tween::To([vignette] { return vignette->intensity; },
                              [vignette](float v) { vignette->intensity = v; }, to, seconds(*info))
                .SetLink(this);
}
