#pragma once
#include <exception>

#include "engine/core/Debug.h"

namespace Quenhollow {

class AudioManager;
class GameManager;

// The stage scene's managers for the play components. Each throws when the loaded scene has none
// (after the singleton's own error line), which ends the step that needed it.
GameManager& RequireGameManager();
AudioManager& RequireAudioManager();

// Runs an event handler; a failure ends the handler and goes to the game log, and the stream
// that raised the event goes on (the next press is handled again).
template <class Fn>
void RunLogged(Fn&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

}  // namespace Quenhollow
