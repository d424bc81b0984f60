#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/data/GameInfo.h"
#include "game/data/SceneSingleton.h"

namespace engine {
class GameObject;
}
class PostProcessControllerClear;

// The clear scene's manager: starts the vignette fade-in and restarts the play, from the restart
// button (AdDisplayProc) or when an interstitial ad has closed (NextSceneLoad).
class ClearSceneManager : public SceneSingleton<ClearSceneManager> {
public:
    // Set by the scene
    std::shared_ptr<GameInfo> m_GameInfo;
    engine::Ref<engine::GameObject> restartButton;
    engine::Ref<PostProcessControllerClear> ppc;

    // Seconds of game time between a restart and the stage's load.
    static constexpr float kRestartDelay = 0.5f;

    // Time back to normal, the button gone, and the stage loaded kRestartDelay later. A restart
    // that has begun loads the stage once, however often this is called; it loads nothing if the
    // clear scene ends first.
    void NextSceneLoad();
    // The restart button's entry: the same as NextSceneLoad.
    void AdDisplayProc();

    bool restarting() const { return restarting_; }

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Task<> LoadStageAfterDelay();

    bool restarting_ = false;
};
