#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

// One awaiter of a completion source, linked into the source's list while it waits.
struct SourceWait {
    std::coroutine_handle<> handle;
    SourceWait* prev = nullptr;
    SourceWait* next = nullptr;
    bool linked = false;
};

template <class T>
struct SourceState {
    enum class Status { Pending, Succeeded, Canceled, Faulted };
    Status status = Status::Pending;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    SourceWait* head = nullptr;
    SourceWait* tail = nullptr;

    void Link(SourceWait* w) {
        w->prev = tail;
        w->next = nullptr;
        if (tail != nullptr) tail->next = w;
        else head = w;
        tail = w;
        w->linked = true;
    }
    void Unlink(SourceWait* w) {
        if (!w->linked) return;
        if (w->prev != nullptr) w->prev->next = w->next;
        else head = w->next;
        if (w->next != nullptr) w->next->prev = w->prev;
        else tail = w->prev;
        w->prev = w->next = nullptr;
        w->linked = false;
    }
    // Wakes the awaiters one by one, in the order they came; an awaiter destroyed meanwhile has
    // left the list and is skipped.
    void ResumeAll() {
        while (head != nullptr) {
            SourceWait* w = head;
            Unlink(w);
            w->handle.resume();
        }
    }
};

template <class T>
struct SourceAwaiter {
    std::shared_ptr<SourceState<T>> state;
    SourceWait wait;

    explicit SourceAwaiter(std::shared_ptr<SourceState<T>> s) : state(std::move(s)) {}
    SourceAwaiter(const SourceAwaiter&) = delete;
    SourceAwaiter& operator=(const SourceAwaiter&) = delete;
    ~SourceAwaiter() { state->Unlink(&wait); }

    bool await_ready() const noexcept { return state->status != SourceState<T>::Status::Pending; }
    void await_suspend(std::coroutine_handle<> h) {
        wait.handle = h;
        state->Link(&wait);
    }
    T await_resume() const {
        using Status = typename SourceState<T>::Status;
        if (state->status == Status::Canceled) throw OperationCanceledException();
        if (state->status == Status::Faulted) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return *state->value;  // every awaiter gets its own copy
    }
};

template <class T>
engine::Task<T> AwaitSource(std::shared_ptr<SourceState<T>> state) {
    if constexpr (std::is_void_v<T>) {
        co_await SourceAwaiter<T>(std::move(state));
    } else {
        co_return co_await SourceAwaiter<T>(std::move(state));
    }
}

}  // namespace detail

// A one-shot result that tasks can wait for. The first TrySet... stores the outcome and resumes
// every awaiter at once, inside that call; later ones are refused and change nothing. Any number
// of tasks may wait, before or after the outcome is stored; each gets the stored result.
// Copies share one source (like a reference), so lambdas can capture it by value.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::SourceState<T>>()) {}

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (!IsPending()) return false;
        state_->value.emplace(std::move(value));
        return Finish(Status::Succeeded);
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (!IsPending()) return false;
        return Finish(Status::Succeeded);
    }
    bool TrySetCanceled() {
        if (!IsPending()) return false;
        return Finish(Status::Canceled);
    }
    bool TrySetException(std::exception_ptr error) {
        if (!IsPending() || !error) return false;
        state_->error = std::move(error);
        return Finish(Status::Faulted);
    }

    bool IsCompleted() const { return !IsPending(); }

    // A task that ends with the outcome: the result, an OperationCanceledException or the failure.
    engine::Task<T> Task() const { return detail::AwaitSource<T>(state_); }

private:
    using Status = typename detail::SourceState<T>::Status;
    bool IsPending() const { return state_->status == Status::Pending; }
    bool Finish(Status status) {
        auto keep = state_;  // an awaiter may drop the last copy of this source while it runs
        keep->status = status;
        keep->ResumeAll();
        return true;
    }

    std::shared_ptr<detail::SourceState<T>> state_;
};

}  // namespace engine
