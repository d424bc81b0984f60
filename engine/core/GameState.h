#pragma once

namespace engine {

// What a game keeps for the length of one run (its data tables, settings, start-up flags, caches).
// The engine only holds it, in the runtime's registry, and ends it after the world; the game
// derives its own type from this and reaches it through Runtime::gameState().
class GameState {
public:
    virtual ~GameState() = default;

protected:
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
};

}  // namespace engine
