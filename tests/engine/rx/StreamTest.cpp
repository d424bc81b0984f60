/*
 * Checks that Subject pushes values, errors and completion to its subscribers synchronously,
 * directly or through Where and Select. Subscriptions live as long as their Disposable handle or
 * the object given to AddTo, and observerCount shows when they are gone. The world fixture is
 * needed for the AddTo test, where destruction takes effect at the end of a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Disposable;
using engine::Subject;

class RxStreamTest : public qhtest::TestWorld {};

TEST_F(RxStreamTest, WhereAndSelectChainAndEveryValueArrivesInsideOnNext) {
    Subject<int> numbers;
    std::vector<std::string> got;
    // Where runs before Select, so 1, 3 and 5 never reach the conversion; 2 becomes #20 and 4
    // becomes #40.
    auto sub = numbers.AsObservable()
                   .Where([](const int& n) { return n % 2 == 0; })
                   .Select([](const int& n) { return "#" + std::to_string(n * 10); })
                   .Subscribe([&](const std::string& s) { got.push_back(s); });
    for (int i = 1; i <= 5; ++i) numbers.OnNext(i);
    EXPECT_EQ(got, (std::vector<std::string>{"#20", "#40"}));
}

TEST_F(RxStreamTest, AThrowingOperatorGoesToOnErrorOrOtherwiseOutOfOnNext) {
    Subject<int> numbers;
    // One pipeline serves two subscriptions below, first with an error handler and then without,
    // so the same throw is seen taking both routes.
    auto failing = numbers.AsObservable().Select([](const int& n) -> int {
        if (n == 2) throw std::runtime_error("bad value");
        return n;
    });
    std::vector<int> values;
    std::string error;
    auto handled = failing.Subscribe([&](const int& v) { values.push_back(v); },
                                     [&](std::exception_ptr e) {
                                         try {
                                             std::rethrow_exception(e);
                                         } catch (const std::exception& ex) {
                                             error = ex.what();
                                         }
                                     });
    numbers.OnNext(1);
    // The throw from Select ends up in the error handler, so this call returns normally and no
    // value is recorded for 2.
    numbers.OnNext(2);
    EXPECT_EQ(values, std::vector<int>{1});
    EXPECT_EQ(error, "bad value");
    // Ended here so that the next OnNext(2) reaches just the subscriber without an error handler.
    handled.Dispose();

    auto unhandled = failing.Subscribe([](const int&) {});
    EXPECT_THROW(numbers.OnNext(2), std::runtime_error);
}

TEST_F(RxStreamTest, DisposingOrDroppingTheHandleEndsTheSubscription) {
    Subject<int> numbers;
    int count = 0;
    Disposable kept = numbers.Subscribe([&](const int&) { ++count; });
    { Disposable dropped = numbers.Subscribe([&](const int&) { count += 100; }); }
    numbers.OnNext(1);
    // A count of 101 would mean that the dropped handle had left its subscription alive.
    EXPECT_EQ(count, 1);
    kept.Dispose();
    // A second Dispose on the same handle has no effect.
    kept.Dispose();
    numbers.OnNext(1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(numbers.observerCount(), 0u);
}

TEST_F(RxStreamTest, AddToEndsTheSubscriptionWhenTheObjectIsDestroyed) {
    engine::GameObject* button = nullptr;
    BuildScene([&] { button = engine::GameObject::Create("OkButton"); });
    Subject<int> clicks;
    int count = 0;
    // AddTo takes over the lifetime; without it the temporary handle would end the subscription at
    // the end of this statement.
    clicks.Subscribe([&](const int&) { ++count; }).AddTo(button);
    clicks.OnNext(1);
    engine::Object::Destroy(button);
    clicks.OnNext(1);  // destroyed only at the end of the frame
    Step();
    clicks.OnNext(1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(clicks.observerCount(), 0u);
    EXPECT_THROW(clicks.Subscribe([](const int&) {}).AddTo(nullptr), std::invalid_argument);
}

TEST_F(RxStreamTest, CompletionReachesEverySubscriberAndLateSubscribersAtOnce) {
    Subject<int> s;
    int completed = 0;
    auto a = s.Subscribe([](const int&) {}, {}, [&] { ++completed; });
    // Completion has to pass through the Where stage as well, not just to direct subscribers.
    auto b = s.AsObservable().Where([](const int&) { return true; }).Subscribe([](const int&) {}, {}, [&] { ++completed; });
    s.OnCompleted();
    // The subject is already completed, so nobody is told twice and the count stays at 2.
    s.OnCompleted();
    EXPECT_EQ(completed, 2);
    int values = 0;
    // Subscribing to a completed subject calls the completion handler; the OnNext after it
    // delivers nothing.
    auto late = s.Subscribe([&](const int&) { ++values; }, {}, [&] { ++completed; });
    s.OnNext(1);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(values, 0);
}

TEST_F(RxStreamTest, SubscribersMayDisposeThemselvesOthersOrSubscribeWhileAValueGoesOut) {
    Subject<int> s;
    std::vector<std::string> got;
    Disposable first, second, added;
    first = s.Subscribe([&](const int& v) {
        got.push_back("first " + std::to_string(v));
        first.Dispose();   // itself, while its own callback runs
        second.Dispose();  // a later one: it must not get this value
        // The captures are still used after first has been disposed, so the running callback must
        // stay alive until it returns. A subscriber added while a value goes out misses that
        // value: added gets 2 but not 1.
        added = s.Subscribe([&](const int& w) { got.push_back("added " + std::to_string(w)); });
    });
    second = s.Subscribe([&](const int& v) { got.push_back("second " + std::to_string(v)); });
    s.OnNext(1);
    s.OnNext(2);
    EXPECT_EQ(got, (std::vector<std::string>{"first 1", "added 2"}));
}

}  // namespace
