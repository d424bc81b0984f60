/*
 * Runs the main loop and turns a recorded start-up failure into the exit code.
 */
#include "game/Play.h"

#include "engine/runtime/Runtime.h"
#include "game/data/ApplicationEntryPoint.h"

namespace Quenhollow {

int Play(engine::Runtime& runtime, const std::string& firstScene, std::optional<long long> frames, float fixedStep) {
    runtime.Start(firstScene);
    for (long long frame = 0; !frames || frame < *frames; ++frame) {
        // Tested before stepping, so a close requested during one frame stops the loop before the
        // next.
        if (runtime.CloseRequested()) break;
        if (fixedStep > 0.0f) {
            runtime.Step(fixedStep);
        } else {
            runtime.Step();
        }
    }
    return ApplicationEntryPoint::StartupFailure().has_value() ? 1 : 0;
}

}  // namespace Quenhollow
