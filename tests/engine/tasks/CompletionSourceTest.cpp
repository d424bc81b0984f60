/*
 * Checks that CompletionSource stores one outcome, a result, a cancellation or an exception, and
 * hands it to awaiters from before and after the completion. The Collect coroutine turns whatever
 * its await yields into a labelled string, so a test can compare outcome and resume order in one
 * list. Copies of a source share their state: the tests complete the original while coroutines
 * wait on their own copies.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"

namespace {

using engine::CompletionSource;
using engine::Task;

enum class Answer : int32_t { OK = 0, Cancel = 1 };

// source and name are taken by value so that the coroutine frame owns them while suspended; out
// must stay valid until the task ends. Cancellation is caught first to give it a label of its own,
// and other exceptions are recorded by their message.
Task<> Collect(CompletionSource<Answer> source, std::vector<std::string>* out, std::string name) {
    try {
        const Answer a = co_await source.Task();
        out->push_back(name + (a == Answer::OK ? ":OK" : ":Cancel"));
    } catch (const engine::OperationCanceledException&) {
        out->push_back(name + ":canceled");
    } catch (const std::exception& e) {
        out->push_back(name + ":" + e.what());
    }
}

TEST(TaskCompletionSourceTest, TheFirstCompletionWinsAndLaterOnesAreRefused) {
    CompletionSource<Answer> source;
    std::vector<std::string> got;
    Task<> waiter = Collect(source, &got, "w");
    EXPECT_TRUE(source.TrySetResult(Answer::OK));
    EXPECT_FALSE(source.TrySetResult(Answer::Cancel));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    // Awaiting after the refused attempts shows that they left the stored OK untouched.
    Task<> late = Collect(source, &got, "late");
    EXPECT_EQ(got, (std::vector<std::string>{"w:OK", "late:OK"}));
}

TEST(TaskCompletionSourceTest, EveryAwaiterBeforeOrAfterTheCompletionGetsTheStoredOutcome) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*complete)(CompletionSource<Answer>&);
        const char* outcome;
    };
    const Case cases[] = {
        {"result", [](CompletionSource<Answer>& s) { s.TrySetResult(Answer::Cancel); }, "Cancel"},
        {"canceled", [](CompletionSource<Answer>& s) { s.TrySetCanceled(); }, "canceled"},
        {"failure",
         [](CompletionSource<Answer>& s) { s.TrySetException(std::make_exception_ptr(std::runtime_error("bad"))); },
         "bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompletionSource<Answer> source;
        std::vector<std::string> got;
        Task<> a = Collect(source, &got, "a");
        Task<> b = Collect(source, &got, "b");
        EXPECT_TRUE(got.empty());
        c.complete(source);
        EXPECT_TRUE(a.IsCompleted() && b.IsCompleted());  // resumed inside the completing call
        Task<> after = Collect(source, &got, "c");
        EXPECT_TRUE(after.IsCompleted());  // an awaiter after completion is not suspended at all
        const std::string o = c.outcome;
        // Waiters resume in the order in which they began to wait, so a comes before b; c was
        // added after completion.
        EXPECT_EQ(got, (std::vector<std::string>{"a:" + o, "b:" + o, "c:" + o}));
    }
}

TEST(TaskCompletionSourceTest, ReadingTheTaskAgainGivesTheSameResult) {
    CompletionSource<int> source;
    source.TrySetResult(42);
    EXPECT_EQ(source.Task().Result(), 42);
    // Each call to Task() gives a new task to read, so taking the result once does not use up the
    // source.
    EXPECT_EQ(source.Task().Result(), 42);
    EXPECT_TRUE(source.IsCompleted());
}

TEST(TaskCompletionSourceTest, AnAwaiterMayCompleteTheSourceAgainOrDropItWhileItIsResumed) {
    auto* source = new CompletionSource<Answer>();
    std::vector<std::string> got;
    // Takes a pointer to the pointer so that it can delete the source and clear the caller's
    // variable.
    auto reentrant = [](CompletionSource<Answer>** s, std::vector<std::string>* out) -> Task<> {
        co_await (*s)->Task();
        out->push_back(std::string("second try took: ") + ((*s)->TrySetResult(Answer::Cancel) ? "yes" : "no"));
        delete *s;  // the owner goes away in the middle of the wake-ups
        *s = nullptr;
    };
    Task<> first = reentrant(&source, &got);
    Task<> second = Collect(*source, &got, "other");
    // Resumes first, which is refused a second completion and then deletes the very source whose
    // TrySetResult is running. The remaining waiter must still be resumed with OK, so the wake-up
    // cannot depend on that object; Collect holds its own copy.
    source->TrySetResult(Answer::OK);
    EXPECT_EQ(got, (std::vector<std::string>{"second try took: no", "other:OK"}));
}

TEST(TaskCompletionSourceTest, VoidSourcesWorkTheSame) {
    CompletionSource<> source;
    bool resumed = false;
    auto waiter = [](CompletionSource<> s, bool* flag) -> Task<> {
        co_await s.Task();
        *flag = true;
    };
    Task<> t = waiter(source, &resumed);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(source.TrySetResult());
}

}  // namespace
