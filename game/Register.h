#pragma once

namespace engine {
class Registry;
}

namespace Quenhollow {

// Lists every scene, every template and the start-up routine of the game, in one place, and gives
// the registry a fresh GameData for the run. The binary calls it once before the first scene; so
// does the test fixture.
void Register(engine::Registry& registry);

}  // namespace Quenhollow
