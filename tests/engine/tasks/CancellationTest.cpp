/*
 * Checks that CancellationTokenSource runs the callbacks registered through its tokens
 * synchronously inside Cancel. A registration lasts as long as its CancellationRegistration
 * handle, so tests keep the handles in locals. Callbacks append to a list or bump a counter, which
 * shows both order and number of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"

namespace {

using engine::CancellationRegistration;
using engine::CancellationToken;
using engine::CancellationTokenSource;

TEST(TaskCancellationTest, CallbacksRunOnceInsideCancelInRegistrationOrder) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> got;
    CancellationRegistration a = token.Register([&] { got.push_back("a"); });
    CancellationRegistration b = token.Register([&] { got.push_back("b"); });
    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    // Cancelling again runs nothing: the list below still holds each name once.
    source.Cancel();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), engine::OperationCanceledException);
}

TEST(TaskCancellationTest, ARegistrationEndsWithItsHandleAndALateOneRunsAtOnce) {
    CancellationTokenSource source;
    int calls = 0;
    { CancellationRegistration dropped = source.Token().Register([&] { calls += 100; }); }
    CancellationRegistration kept = source.Token().Register([&] { ++calls; });
    source.Cancel();
    // The dropped registration would have added 100, so 1 shows that its handle took it out before
    // Cancel.
    EXPECT_EQ(calls, 1);
    CancellationRegistration late = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(TaskCancellationTest, ACallbackMayUnregisterALaterOneOrRegisterANewOne) {
    CancellationTokenSource source;
    std::vector<std::string> got;
    // Both handles are declared ahead of first because its callback captures them by reference.
    CancellationRegistration second;
    CancellationRegistration added;
    CancellationRegistration first = source.Token().Register([&] {
        got.push_back("first");
        // second has not had its turn yet, so removing it here keeps it from running in this
        // Cancel.
        second.Dispose();
        // Cancellation has already been requested at this point, so the new callback still runs
        // before Cancel returns.
        added = source.Token().Register([&] { got.push_back("added"); });
    });
    second = source.Token().Register([&] { got.push_back("second"); });
    source.Cancel();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));
}

TEST(TaskCancellationTest, ADefaultTokenIsNeverCancelled) {
    // A token made without a source can never be cancelled; Register accepts the callback but does
    // not call it.
    const CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool called = false;
    CancellationRegistration r = none.Register([&] { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
