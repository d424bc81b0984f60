/*
 * Collects callables under a mutex and runs them in batches on the thread that drains, with the
 * lock released so that an action may itself enqueue.
 */
#include "engine/ads/MainThreadDispatcher.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher() {
    queue_.reserve(64);
    running_.reserve(64);
}

MainThreadDispatcher::~MainThreadDispatcher() = default;

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty()) return;
        // running_ must be empty here, or finished actions would return to the queue; the clear
        // after the loop sees to that.
        running_.swap(queue_);
    }
    for (auto& action : running_) {
        try {
            action();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    running_.clear();
}

size_t MainThreadDispatcher::pendingCount() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

}  // namespace engine
