#include "game/Play.h"

#include "engine/core/Runtime.h"
#include "game/data/ApplicationEntryPoint.h"

namespace Quenhollow {

int Play(engine::Runtime& runtime, const std::string& firstScene, std::optional<long long> frames) {
    runtime.Start(firstScene);
    for (long long frame = 0; !frames || frame < *frames; ++frame) {
        if (runtime.CloseRequested()) break;
        runtime.Step();
    }
    return ApplicationEntryPoint::StartupFailure().has_value() ? 1 : 0;
}

}  // namespace Quenhollow
