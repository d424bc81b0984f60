/*
 * Turns a null singleton into an exception, so callers get a reference. Nothing is cached here:
 * each call asks Instance() again.
 */
#include "game/play/SceneManagers.h"

#include <stdexcept>

#include "game/audio/AudioManager.h"
#include "game/play/GameManager.h"

namespace Quenhollow {

GameManager& RequireGameManager() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) throw std::runtime_error("the scene has no GameManager");
    return *manager;
}

AudioManager& RequireAudioManager() {
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) throw std::runtime_error("the scene has no AudioManager");
    return *manager;
}

}  // namespace Quenhollow
