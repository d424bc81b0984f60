/*
 * Fetches the run's game data from the engine runtime, with separate errors for no runtime and for
 * no game data.
 */
#include "game/data/GameData.h"

#include <stdexcept>

#include "engine/runtime/Runtime.h"

namespace Quenhollow {

GameData& GameData::Current() {
    if (!engine::Runtime::HasCurrent())
        throw std::logic_error("GameData: no engine runtime; the game's data lives in the runtime's registry");
    auto* data = dynamic_cast<GameData*>(engine::Runtime::Current().gameState());
    // The cast gives null for an empty slot and for another GameState type alike.
    if (data == nullptr)
        throw std::logic_error("GameData: the runtime holds no game data; call Quenhollow::Register on its registry first");
    return *data;
}

}  // namespace Quenhollow
