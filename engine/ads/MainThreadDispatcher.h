#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads (the advertising SDK's callbacks) to the frame loop. Any thread
// may Enqueue; the frame loop drains the queue at the start of the update phase and runs each
// action on the main thread, in the order in which they arrived. This queue is the one lock
// between the game and other threads.
class MainThreadDispatcher {
public:
    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // The runtime's dispatcher (the runtime defines this); throws when no runtime exists.
    static MainThreadDispatcher& Current();

    // Any thread.
    void Enqueue(std::function<void()> action);

    // Main thread: runs what had arrived when the drain began; actions enqueued while it runs wait
    // for the next drain. A failing action is logged and the rest still run.
    void Drain();

    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> running_;  // reused every drain, so a quiet frame allocates nothing
};

}  // namespace engine
