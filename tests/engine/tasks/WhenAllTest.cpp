/*
 * Checks how several tasks are joined into one: the joined task ends when its last part has ended,
 * and it carries their results or a failure. Parts come from engine waits, which need frames to
 * pass, and from completion sources, which a test settles by hand in the order it wants. That
 * makes it possible to tell argument order from the order in which the parts finish.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::CompletionSource;
using engine::Task;

class TaskWhenAllTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] {});
    }
};

// Waits like a plain delay but yields a value, so the joined result has a bool to carry.
Task<bool> FadeLike(float seconds) {
    co_await engine::Delay(seconds);
    co_return true;
}

TEST_F(TaskWhenAllTest, EndsWithTheSlowestTask) {
    Task<> all = engine::WhenAll(engine::Delay(0.5f), engine::DelayMs(1000), engine::Yield());
    // Half a second ends the first delay and the yield, but the 1000 ms part is only halfway.
    StepSeconds(0.5f);
    EXPECT_FALSE(all.IsCompleted());
    StepSeconds(0.5f);
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(TaskWhenAllTest, GivesTheResultsInArgumentOrder) {
    // No frame has run, so the fade is still waiting and the joined task must be open.
    Task<std::tuple<bool, int>> all = engine::WhenAll(FadeLike(0.1f), CompletionSource<int>().Task());
    EXPECT_FALSE(all.IsCompleted());

    CompletionSource<int> number;
    Task<std::tuple<bool, int>> both = engine::WhenAll(FadeLike(0.1f), number.Task());
    // The second part finishes before the first, yet the 5 stays in the second place of the tuple.
    number.TrySetResult(5);
    StepSeconds(0.1f);
    ASSERT_TRUE(both.IsCompleted());
    EXPECT_EQ(both.Result(), std::make_tuple(true, 5));
}

TEST_F(TaskWhenAllTest, WaitsForEveryTaskThenRethrowsTheFirstFailureInArgumentOrder) {
    CompletionSource<> first, second;
    std::vector<Task<>> tasks;
    tasks.push_back(first.Task());
    tasks.push_back(second.Task());
    tasks.push_back(engine::Delay(0.1f));
    Task<> all = engine::WhenAll(std::move(tasks));
    // The second part fails before the first on purpose. Rethrowing by time would give "second",
    // rethrowing by argument order gives "first".
    second.TrySetException(std::make_exception_ptr(std::runtime_error("second")));
    first.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_FALSE(all.IsCompleted());  // the delay is still running
    StepSeconds(0.1f);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        // Reached only if Result() did not throw. FAIL() records the failure and returns from the
        // test, so it does not end up in the catch below.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
}

// With no part left to finish, nothing could complete the joined task later, so it has to be
// complete on return.
TEST_F(TaskWhenAllTest, AnEmptyListEndsAtOnce) { EXPECT_TRUE(engine::WhenAll(std::vector<Task<>>{}).IsCompleted()); }

}  // namespace
