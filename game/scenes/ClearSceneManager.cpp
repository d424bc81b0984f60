/*
 * Starts the clear scene's fade, then waits for a restart request; both entries meet in
 * NextSceneLoad, where restarting_ lets a single delayed load begin.
 */
#include "game/scenes/ClearSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenOnDestroy.h"
#include "engine/tasks/Waits.h"
#include "game/data/Const.h"
#include "game/scenes/PostProcessControllerClear.h"

void ClearSceneManager::Start() {
    if (PostProcessControllerClear* controller = ppc.Get()) {
        controller->GameStartFadeIn();
    } else {
        engine::Debug::LogError("ClearSceneManager: ppc is not set; the clear scene shows without its vignette");
    }
}

void ClearSceneManager::AdDisplayProc() { NextSceneLoad(); }

void ClearSceneManager::NextSceneLoad() {
    // The delay before the load counts game time, so a timeScale left at 0 would keep the stage
    // from ever loading.
    engine::Time::timeScale = 1.0f;
    if (engine::GameObject* button = restartButton.Get()) button->SetActive(false);
    if (restarting_) return;  // the stage is on its way already
    restarting_ = true;
    LoadStageAfterDelay().Forget();
}

engine::Task<> ClearSceneManager::LoadStageAfterDelay() {
    // Destroying this manager cancels the wait, so the load after it is not reached.
    co_await engine::Delay(kRestartDelay, engine::GetCancellationTokenOnDestroy(this));
    engine::SceneManager::LoadScene(Quenhollow::Const::sceneNameDict.at(SceneName::Main));
}
