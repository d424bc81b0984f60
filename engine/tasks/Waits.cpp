/*
 * Suspends a coroutine until the frame scheduler or a cancelled token resumes it. Each public wait
 * is a coroutine awaiting one FrameWaitAwaiter, which hands the scheduler a pointer to its own
 * wait_ member. That is why the awaiter can't be copied and why its destructor withdraws a wait
 * still held there.
 */
#include "engine/tasks/Waits.h"

#include "engine/tasks/OperationCanceledException.h"

namespace engine {

namespace {

// Registers the waiting coroutine with the scheduler (and the token) and unhooks it from both when
// it ends, or when its frame is destroyed while it waits.
class FrameWaitAwaiter {
public:
    FrameWaitAwaiter(detail::WaitKind kind, double seconds, const std::function<bool()>* predicate,
                     CancellationToken token)
        : kind_(kind), seconds_(seconds), token_(std::move(token)) {
        wait_.predicate = predicate;
    }
    FrameWaitAwaiter(const FrameWaitAwaiter&) = delete;
    FrameWaitAwaiter& operator=(const FrameWaitAwaiter&) = delete;
    ~FrameWaitAwaiter() {
        if (wait_.scheduler != nullptr) wait_.scheduler->RemoveWait(&wait_);
    }

    // Cancellation is tested before the zero delay, so Delay(0) with a cancelled token still
    // throws.
    bool await_ready() {
        if (token_.IsCancellationRequested()) {
            canceled_ = true;
            return true;
        }
        return kind_ == detail::WaitKind::Delay && seconds_ <= 0.0;
    }
    void await_suspend(std::coroutine_handle<> handle) {
        wait_.handle = handle;
        // Added before the token callback is registered, so OnCanceled has a wait to remove and a
        // handle to resume.
        FrameScheduler::Current().AddWait(&wait_, kind_, seconds_);
        registration_ = token_.Register([this] { OnCanceled(); });
    }
    void await_resume() {
        resumed_ = true;
        if (canceled_) throw OperationCanceledException();
        if (wait_.error) std::rethrow_exception(wait_.error);
    }

private:
    // Removing the wait first keeps the scheduler from resuming the same handle again. The resume
    // comes last because it may destroy this awaiter.
    void OnCanceled() {
        if (resumed_) return;
        if (wait_.scheduler != nullptr) wait_.scheduler->RemoveWait(&wait_);
        canceled_ = true;
        wait_.handle.resume();
    }

    detail::FrameWait wait_;
    detail::WaitKind kind_;
    double seconds_;
    CancellationToken token_;
    CancellationRegistration registration_;
    bool canceled_ = false;
    bool resumed_ = false;
};

}  // namespace

Task<> Delay(float seconds, CancellationToken token) {
    co_await FrameWaitAwaiter(detail::WaitKind::Delay, seconds, nullptr, std::move(token));
}

Task<> DelayMs(int milliseconds, CancellationToken token) {
    // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5, not 1.
    co_await FrameWaitAwaiter(detail::WaitKind::Delay, milliseconds / 1000.0, nullptr, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    // predicate lives in this coroutine's frame, so the pointer outlasts the wait.
    co_await FrameWaitAwaiter(detail::WaitKind::Until, 0.0, &predicate, std::move(token));
}

Task<> Yield(CancellationToken token) {
    co_await FrameWaitAwaiter(detail::WaitKind::NextFrame, 0.0, nullptr, std::move(token));
}

}  // namespace engine
