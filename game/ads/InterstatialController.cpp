/*
 * Starts the ads SDK on waking and serves a restart in two separate calls: one hides the button,
 * the other loads the main scene after a short wait.
 */
#include "game/ads/InterstatialController.h"

#include "engine/ads/MobileAds.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenOnDestroy.h"
#include "engine/tasks/Waits.h"
#include "game/data/Const.h"

namespace Quenhollow {

void InterstatialController::Awake() {
    engine::MobileAds::Initialize(
        [](const engine::InitializationStatus&) { engine::Debug::Log("Mobile Ads SDK initialized"); });
}

void InterstatialController::SceneLoadProc() {
    if (restartButton != nullptr) restartButton->SetActive(false);
}

void InterstatialController::NextSceneLoad() {
    // Set before the wait begins, so a game stopped at time scale 0 runs again during it.
    engine::Time::timeScale = 1.0f;
    NextSceneLoadAsync(engine::GetCancellationTokenOnDestroy(this)).Forget();
}

// Static and given only the token, so the waiting task never touches a destroyed controller.
engine::Task<> InterstatialController::NextSceneLoadAsync(engine::CancellationToken token) {
    co_await engine::Delay(0.5f, token);
    engine::SceneManager::LoadScene(Const::sceneNameDict.at(SceneName::Main));
}

}  // namespace Quenhollow
