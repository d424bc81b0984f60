/*
 * Checks the slot a runtime has for the game's own state: empty at first, filled through the
 * registry, read through the current runtime, and ended after the world at shutdown. ProbeState
 * notes its own end and StateReader notes what it can still read in OnDestroy. Both write to the
 * fixture's events, so the order of the entries shows which went first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameState.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

// A game's state that says when it ends.
class ProbeState : public engine::GameState {
public:
    explicit ProbeState(std::vector<std::string>& events) : events_(events) {}
    ~ProbeState() override { events_.push_back("state ended"); }
    int value = 7;

private:
    std::vector<std::string>& events_;
};

// Reads the game's state as the world ends it.
class StateReader : public engine::Component {
public:
    std::vector<std::string>* events = nullptr;

protected:
    void OnDestroy() override {
        const auto* state = dynamic_cast<const ProbeState*>(engine::Runtime::Current().gameState());
        // The cast gives null both for an empty slot and for a state of another type.
        events->push_back(state != nullptr ? "read " + std::to_string(state->value) : "no state");
    }
};

class GameStateSlotTest : public qhtest::TestWorld {
protected:
    std::vector<std::string> events;  // outlives the runtime and so the states it ends
};

TEST_F(GameStateSlotTest, ARuntimeHoldsNoGameStateUntilTheGameSetsOne) {
    EXPECT_EQ(runtime->gameState(), nullptr);
    EXPECT_EQ(engine::Runtime::Current().gameState(), nullptr);
}

TEST_F(GameStateSlotTest, TheStateSetInTheRegistryIsReachedThroughTheCurrentRuntime) {
    auto state = std::make_unique<ProbeState>(events);
    // Taken before the move, after which the unique pointer is empty.
    ProbeState* set = state.get();
    runtime->registry().SetGameState(std::move(state));
    EXPECT_EQ(engine::Runtime::Current().gameState(), set);

    // A new state replaces the first, which ends then.
    runtime->registry().SetGameState(std::make_unique<ProbeState>(events));
    // Exactly one entry: the first state has ended and its replacement is still alive.
    EXPECT_EQ(events, (std::vector<std::string>{"state ended"}));
    EXPECT_NE(engine::Runtime::Current().gameState(), nullptr);
}

TEST_F(GameStateSlotTest, TheStateOutlivesTheWorldAtShutdown) {
    runtime->registry().SetGameState(std::make_unique<ProbeState>(events));
    BuildScene([&] { engine::GameObject::Create("Reader")->AddComponent<StateReader>()->events = &events; });
    Step();

    // Ends the world first, so the reader still finds the value 7, and the state only after it.
    runtime.reset();
    EXPECT_EQ(events, (std::vector<std::string>{"read 7", "state ended"}));
}

}  // namespace
