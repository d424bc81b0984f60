#pragma once

namespace engine {
class Registry;
}

namespace qhtest {

// What a fresh test runtime lists before each test: nothing for the engine's tests, the game's
// scenes, templates and start-up routine for the game's. Each test executable links one definition.
void RegisterContent(engine::Registry& registry);

}  // namespace qhtest
