#include "engine/tasks/CancellationToken.h"

#include "engine/tasks/OperationCanceledException.h"

namespace engine {

namespace detail {

void CancelState::Cancel() {
    if (canceled) return;
    canceled = true;
    // Index loop and moved-out callbacks: a callback may resume a task that unregisters others.
    for (size_t i = 0; i < callbacks.size(); ++i) {
        std::function<void()> fn = std::move(callbacks[i].second);
        callbacks[i].second = nullptr;
        if (fn) fn();
    }
    callbacks.clear();
}

uint64_t CancelState::Add(std::function<void()> fn) {
    const uint64_t key = nextKey++;
    callbacks.emplace_back(key, std::move(fn));
    return key;
}

void CancelState::Remove(uint64_t key) {
    for (auto& entry : callbacks) {
        if (entry.first == key) {
            entry.second = nullptr;
            break;
        }
    }
    // Drop finished entries from the back so a long-lived token does not grow without end.
    while (!callbacks.empty() && !callbacks.back().second) callbacks.pop_back();
}

}  // namespace detail

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
    if (!state_ || !fn) return {};
    if (state_->canceled) {
        fn();
        return {};
    }
    return CancellationRegistration(state_, state_->Add(std::move(fn)));
}

}  // namespace engine
