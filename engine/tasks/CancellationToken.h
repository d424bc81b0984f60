#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Shared by a CancellationTokenSource and every token and registration made from it.
struct CancelState {
    bool canceled = false;
    uint64_t nextKey = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;

    // Runs every callback once, in registration order. Callbacks may register (they run at once)
    // or unregister (skipped) while we go.
    void Cancel();
    uint64_t Add(std::function<void()> fn);
    void Remove(uint64_t key);
};
}  // namespace detail

// Ends a callback registration when it goes out of scope (or at Dispose).
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, uint64_t key)
        : state_(std::move(state)), key_(key) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : state_(std::move(other.state_)), key_(std::exchange(other.key_, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            Dispose();
            state_ = std::move(other.state_);
            key_ = std::exchange(other.key_, 0);
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose() {
        if (key_ == 0) return;
        if (auto state = state_.lock()) state->Remove(key_);
        key_ = 0;
    }

private:
    std::weak_ptr<detail::CancelState> state_;
    uint64_t key_ = 0;
};

// A copyable view of a cancellation source. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    // Runs fn once when the token is cancelled, inside the cancelling call; at once if it already
    // is. The callback is dropped when the returned registration ends.
    CancellationRegistration Register(std::function<void()> fn) const;

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
