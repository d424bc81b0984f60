#pragma once
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace Quenhollow {

// Starts the game at `firstScene` and steps it until `frames` frames have run (none: until the
// window is closed or the game quits). Returns the process's exit code: 1 when the start-up
// failed, so that a scripted or bounded run notices (the title still shows why), else 0.
// A fixedStep above 0 advances the clock by that many seconds a frame instead of the backend's.
int Play(engine::Runtime& runtime, const std::string& firstScene, std::optional<long long> frames,
         float fixedStep = 0.0f);

}  // namespace Quenhollow
