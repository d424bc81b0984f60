#pragma once
#include <optional>
#include <string>

namespace Quenhollow {

// Why the stage last failed to load (a mistake in a room file), kept in the run's GameData across
// the move back to the title, which shows it beside a failed start-up. A stage that loads clears it.
class StageLoadFailure {
public:
    StageLoadFailure() = delete;

    static const std::optional<std::string>& Message();
    static void Set(std::string message);
    static void Clear();
};

}  // namespace Quenhollow
