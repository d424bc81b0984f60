#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/FrameScheduler.h"

// Tasks: C++20 coroutines on the frame loop.
//
//   Task<> ShowAsync(int id) {          // starts at the call and runs to its first real wait,
//       flag = true;                    // so this runs before the caller goes on
//       auto tpl = co_await LoadAsync<Template>(path);
//       ...
//   }
//   ShowAsync(3).Forget();              // start and forget: a failure is logged, a cancel is quiet
//   co_await ShowAsync(3);              // or wait for it; its exception comes out here
//
// A task body runs long after its call has returned. Take parameters BY VALUE (std::string, not
// const std::string&) and never capture locals by reference in a coroutine lambda: the referenced
// object is gone by the time the body resumes. Across a wait, hold a Ref<T>, never a raw pointer.
//
// Ownership: a Task owns its coroutine frame. Dropping a Task (or calling Forget) while the
// coroutine is suspended does not stop it: the frame runs on and frees itself when it ends, and
// the frame scheduler frees whatever is still suspended when the runtime shuts down.

namespace engine {

template <class T = void>
class Task;

namespace detail {

// A failure of a task that nobody waits for goes to the log; a cancellation stays quiet.
void ReportUnobserved(std::exception_ptr error) noexcept;

struct PromiseBase : OrphanFrame {
    std::coroutine_handle<> continuation;  // the coroutine awaiting this one
    std::exception_ptr error;
    bool detached = false;  // no Task owns the frame: it frees itself at the end
    bool consumed = false;  // an awaiter has taken the result (or the failure)

    std::suspend_never initial_suspend() const noexcept { return {}; }  // eager: runs at the call

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) const noexcept {
            PromiseBase& promise = handle.promise();
            if (promise.detached) {
                if (promise.error) ReportUnobserved(promise.error);
                if (promise.adopter != nullptr) promise.adopter->Release(&promise);
                handle.destroy();
                return std::noop_coroutine();
            }
            if (promise.continuation) return promise.continuation;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    void TakeFailure() {
        if (consumed) throw std::logic_error("this task's result has already been taken; await a task once");
        consumed = true;
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;

    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T TakeResult() {
        TakeFailure();
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() { TakeFailure(); }
};

}  // namespace detail

// An eager, awaitable, move-only coroutine. See the top of this file.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    // True once the body has ended, with a result or a failure.
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error != nullptr; }

    // The result of a completed task (rethrows its failure). For code outside coroutines, e.g. tests.
    T Result() {
        if (!IsCompleted()) throw std::logic_error("Task::Result: the task has not completed");
        return handle_.promise().TakeResult();
    }

    // Lets the task run on by itself. A failure is written to the log once; a cancellation is quiet.
    void Forget() { Release(); }

    struct Awaiter {
        Handle child;
        bool suspended = false;

        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) {
            auto& promise = child.promise();
            if (promise.continuation) {
                throw std::logic_error("a task can be awaited by one coroutine at a time; share a CompletionSource instead");
            }
            promise.continuation = awaiting;
            suspended = true;
        }
        T await_resume() {
            if (!child) throw std::logic_error("awaiting an empty task");
            return child.promise().TakeResult();
        }
        Awaiter(Handle h) : child(h) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        // The awaiting coroutine is being destroyed while it waits (runtime shutdown): unhook it.
        ~Awaiter() {
            if (suspended && child && !child.done()) child.promise().continuation = nullptr;
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter(handle_); }

private:
    friend struct detail::Promise<T>;
    explicit Task(Handle handle) : handle_(handle) {}

    void Release() noexcept {
        if (!handle_) return;
        Handle handle = std::exchange(handle_, {});
        auto& promise = handle.promise();
        if (handle.done()) {
            if (promise.error && !promise.consumed) detail::ReportUnobserved(promise.error);
            handle.destroy();
            return;
        }
        promise.continuation = nullptr;
        promise.detached = true;
        if (FrameScheduler* scheduler = FrameScheduler::TryCurrent()) scheduler->Adopt(&promise);
    }

    Handle handle_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    frame = std::coroutine_handle<Promise<T>>::from_promise(*this);
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    frame = std::coroutine_handle<Promise<void>>::from_promise(*this);
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
