#pragma once
#include <optional>
#include <string>

namespace Quenhollow {

// Why the stage last failed to load (a mistake in a room file), kept across the move back to the
// title, which shows it beside a failed start-up. A stage that loads clears it.
class StageLoadFailure {
public:
    StageLoadFailure() = delete;

    static const std::optional<std::string>& Message() { return message_; }
    static void Set(std::string message) { message_ = std::move(message); }
    static void Clear() { message_.reset(); }

    static void ResetForTests() { Clear(); }

private:
    static inline std::optional<std::string> message_;
};

}  // namespace Quenhollow
