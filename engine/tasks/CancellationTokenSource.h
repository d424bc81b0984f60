#pragma once
#include <memory>

#include "engine/tasks/CancellationToken.h"

namespace engine {

// Hands out tokens and cancels them all at once. Copies share one source (like a reference).
class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->canceled; }
    // Cancels every token of this source; the tasks waiting on them resume inside this call,
    // each with an OperationCanceledException. A second call does nothing.
    void Cancel() const {
        auto keep = state_;  // a callback may drop the last copy of this source
        keep->Cancel();
    }

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
