/*
 * Checks the queue that carries work from other threads to the one that calls Drain. Enqueue only
 * stores an action; Drain runs the stored ones on the calling thread, in arrival order. The tests
 * cover several producers at once, work queued from inside a running action, and an action that
 * throws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ads/MainThreadDispatcher.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/LogSink.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::MainThreadDispatcher;

TEST(MainThreadDispatcherTest, WorkFromOtherThreadsRunsOnTheDrainingThreadInArrivalOrder) {
    MainThreadDispatcher dispatcher;
    const std::thread::id mainThread = std::this_thread::get_id();
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::pair<int, int>> ran;  // (thread, sequence); touched only by the draining thread
    // A plain bool is enough, since only queued actions write it and they run on the draining
    // thread. `started` is atomic because the producers themselves change it.
    bool allOnMain = true;
    std::atomic<int> started{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            ++started;
            for (int i = 0; i < kEach; ++i) {
                // `t` and `i` are copied into the action, because it may run after the loop has
                // moved on or the producer has ended.
                dispatcher.Enqueue([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ran.emplace_back(t, i);
                });
            }
        });
    }
    // Drain while the producers are still at it, as the frame loop would.
    while (started < kThreads || ran.size() < static_cast<size_t>(kThreads * kEach)) {
        dispatcher.Drain();
        if (ran.size() == static_cast<size_t>(kThreads * kEach)) break;
        std::this_thread::yield();
    }
    // Join before the locals go out of scope: destroying a joinable std::thread ends the program.
    for (auto& p : producers) p.join();
    // Runs anything still queued, so that work stored twice would show as a wrong size below.
    dispatcher.Drain();

    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_TRUE(allOnMain);
    // The next number expected from each thread. Threads may interleave freely, but within one
    // thread the numbers must rise by one: 0 then 1 passes, 0 then 2 fails.
    std::vector<int> next(kThreads, 0);
    for (const auto& [t, i] : ran) {
        EXPECT_EQ(i, next[static_cast<size_t>(t)]) << "thread " << t << " out of order";
        // Follows the number seen, not the one expected, so one gap does not fail the rest of that
        // thread's entries.
        next[static_cast<size_t>(t)] = i + 1;
    }
}

// Action 1 queues action 3 while 2 is still waiting; the first Drain runs 1 and 2 and leaves 3
// pending. If Drain also took new work, an action that queues itself again would keep it from
// returning.
TEST(MainThreadDispatcherTest, WorkQueuedWhileDrainingWaitsForTheNextDrain) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Enqueue([&] {
        ran.push_back(1);
        dispatcher.Enqueue([&] { ran.push_back(3); });
    });
    dispatcher.Enqueue([&] { ran.push_back(2); });
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(dispatcher.pendingCount(), 1u);
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadDispatcherTest, AFailingActionIsLoggedOnceAndTheRestStillRun) {
    engine::CaptureLogSink log;
    engine::HeadlessBackend backend;
    engine::Runtime::Options options;
    options.applicationName = "qh-thread-tests";
    options.logSinks = {&log};
    // The dispatcher is given no log of its own; the exception reaches `log` through this
    // runtime's sinks. The log and the backend are declared earlier so that they outlive the
    // runtime using them.
    engine::Runtime runtime(options, backend);
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Enqueue([&] { ran.push_back(1); });
    dispatcher.Enqueue([] { throw std::runtime_error("handler broke"); });
    dispatcher.Enqueue([&] { ran.push_back(3); });
    dispatcher.Drain();
    // The exception does not leave Drain, and action 3 still runs after it.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("handler broke"));
}

}  // namespace
