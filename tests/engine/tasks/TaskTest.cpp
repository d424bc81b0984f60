/*
 * Checks how a Task coroutine starts, suspends, resumes and reports failure. The body runs inside
 * the call up to its first incomplete wait; after that, completing a CompletionSource resumes the
 * chain synchronously, which the journal makes visible as an order of entries. Exceptions are kept
 * in the task for an awaiter or for Result, while a forgotten task sends them to the log. The last
 * tests cover dropped handles and the limit on awaiting one task.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::CompletionSource;
using engine::LogLevel;
using engine::Task;

class TaskTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] {});
    }
    std::vector<std::string> journal;
};

// Stands for a dialog's ShowAsync: opening steps, then a wait that is not complete at once.
Task<int> ShowLike(std::vector<std::string>* journal, CompletionSource<int> clicked) {
    journal->push_back("flag set");
    journal->push_back("open sound");
    // Suspends here unless the source is already complete; the caller then gets back an unfinished
    // task with both opening entries written.
    const int result = co_await clicked.Task();
    journal->push_back("follow-up " + std::to_string(result));
    co_return result;
}

TEST_F(TaskTest, CodeBeforeTheFirstRealWaitRunsInsideTheCall) {
    CompletionSource<int> clicked;
    Task<int> task = ShowLike(&journal, clicked);
    EXPECT_EQ(journal, (std::vector<std::string>{"flag set", "open sound"}));
    EXPECT_FALSE(task.IsCompleted());
    clicked.TrySetResult(7);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, ATaskWithNothingToWaitForHasEndedWhenTheCallReturns) {
    // Nothing is awaited, so the body runs to its end and no frame step or completion is needed.
    auto immediate = []() -> Task<std::string> { co_return "done"; };
    Task<std::string> task = immediate();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "done");
}

TEST_F(TaskTest, CompletingTheSourceResumesTheWholeAwaitChainInsideTheCompletingCall) {
    CompletionSource<int> clicked;
    auto caller = [](std::vector<std::string>* journal, CompletionSource<int> source) -> Task<> {
        // The inner call writes its two opening entries before this coroutine suspends, so they
        // come ahead of the click in the journal.
        const int r = co_await ShowLike(journal, source);
        journal->push_back("caller resumed " + std::to_string(r));
    };
    Task<> outer = caller(&journal, clicked);
    journal.push_back("before click");
    EXPECT_TRUE(clicked.TrySetResult(1));
    journal.push_back("after click");
    // The innermost coroutine finishes first, then its caller, and both do so before TrySetResult
    // returns to write the last entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"flag set", "open sound", "before click", "follow-up 1",
                                                 "caller resumed 1", "after click"}));
    EXPECT_TRUE(outer.IsCompleted());
}

TEST_F(TaskTest, AnExceptionAfterAWaitReachesTheAwaiter) {
    CompletionSource<> go;
    auto failing = [](CompletionSource<> source) -> Task<int> {
        co_await source.Task();
        throw std::runtime_error("template missing");
    };
    // Takes the inner task by value so that this frame owns it for as long as it waits.
    auto awaiting = [](Task<int> inner, std::string* caught) -> Task<> {
        try {
            co_await inner;
        } catch (const std::runtime_error& e) {
            *caught = e.what();
        }
    };
    std::string caught;
    Task<> outer = awaiting(failing(go), &caught);
    go.TrySetResult();
    EXPECT_EQ(caught, "template missing");
    EXPECT_TRUE(outer.IsCompleted());
    // The exception was caught inside the coroutine, so the outer task ends normally.
    EXPECT_FALSE(outer.IsFaulted());
    EXPECT_EQ(log.Count(LogLevel::Exception), 0);  // it was observed, so nothing is logged
}

TEST_F(TaskTest, AFailureBeforeTheFirstWaitIsKeptInTheTaskNotThrownAtTheCall) {
    auto failing = []() -> Task<> {
        throw std::runtime_error("at once");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would leave the
        // call as in an ordinary function instead of being stored in the task.
        co_return;
    };
    Task<> task = failing();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(TaskTest, AForgottenTaskThatFailsIsLoggedOnceAsAnException) {
    CompletionSource<> go;
    auto failing = [](CompletionSource<> source) -> Task<> {
        co_await source.Task();
        throw std::runtime_error("boom in a forgotten task");
    };
    failing(go).Forget();
    // Forgetting a task that is still suspended logs nothing; the entry appears when the failure
    // happens.
    EXPECT_EQ(log.entries.size(), 0u);
    go.TrySetResult();
    ASSERT_EQ(log.Count(LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("boom in a forgotten task"));
    // Further frames must not report the same failure again.
    Step(3);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(TaskTest, AForgottenTaskThatAlreadyFailedIsLoggedAtForget) {
    auto failing = []() -> Task<> {
        throw std::runtime_error("failed at once");
        co_return;
    };
    // The task has already failed here, so no later resume could report it and Forget itself has
    // to.
    failing().Forget();
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
}

TEST_F(TaskTest, AForgottenTaskThatIsCancelledEndsQuietly) {
    CompletionSource<> go;
    bool after = false;
    auto waiting = [](CompletionSource<> source, bool* reached) -> Task<> {
        co_await source.Task();
        *reached = true;
    };
    waiting(go, &after).Forget();
    // The cancellation comes out of the co_await as an exception, so the line that sets the flag
    // is skipped.
    go.TrySetCanceled();
    EXPECT_FALSE(after);
    EXPECT_EQ(log.entries.size(), 0u);
    // The same outcome by another route: the exception is thrown by the body itself and the task
    // has ended before Forget is called.
    auto throwsCancel = []() -> Task<> {
        throw engine::OperationCanceledException();
        co_return;
    };
    throwsCancel().Forget();
    EXPECT_EQ(log.entries.size(), 0u);
}

TEST_F(TaskTest, DroppingASuspendedTaskLetsItRunOnAndFreeItself) {
    CompletionSource<> go;
    bool finished = false;
    {
        // The lambda object is destroyed with this block while its coroutine is still suspended,
        // so it must not capture anything; its parameters live on in the frame.
        auto body = [](CompletionSource<> source, bool* done) -> Task<> {
            co_await source.Task();
            *done = true;
        };
        Task<> dropped = body(go, &finished);
    }
    EXPECT_FALSE(finished);
    // The frame whose handle was dropped is counted by the scheduler until it finishes, after
    // which the count returns to 0.
    EXPECT_GE(engine::FrameScheduler::Current().orphanCount(), 1u);
    go.TrySetResult();
    EXPECT_TRUE(finished);
    EXPECT_EQ(engine::FrameScheduler::Current().orphanCount(), 0u);
}

TEST_F(TaskTest, ATaskIsAwaitedOnceAndByOneCoroutineAtATime) {
    CompletionSource<int> go;
    Task<int> shared = go.Task();
    // Takes a pointer so that the coroutines all await the same task object instead of each owning
    // one.
    auto awaitIt = [](Task<int>* t) -> Task<int> { co_return co_await *t; };
    Task<int> first = awaitIt(&shared);
    Task<int> second = awaitIt(&shared);
    EXPECT_TRUE(second.IsFaulted());  // a second concurrent awaiter is refused
    // The refusal is stored in the second awaiter's own task; first keeps waiting and still
    // receives 3.
    EXPECT_THROW(second.Result(), std::logic_error);
    go.TrySetResult(3);
    EXPECT_EQ(first.Result(), 3);
    // Even with nobody else waiting, a task whose result was already handed to first cannot be
    // awaited again.
    Task<int> again = awaitIt(&shared);
    EXPECT_THROW(again.Result(), std::logic_error);  // the result has been taken
}

}  // namespace
