/*
 * Checks how ReactiveProperty replays its current value on Subscribe and then notifies
 * synchronously from inside each real change. Subscribers write to a local list or counter, so the
 * order of entries shows when they ran relative to the assignment. The later tests change the
 * subscriber list during a notification and let a handle outlive its property.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"

namespace {

using engine::Disposable;
using engine::ReactiveProperty;

enum class Spot : int32_t { No01 = 0, No02 = 1, No03 = 2 };

TEST(RxReactivePropertyTest, ANewSubscriberGetsTheCurrentValueAtOnceThenEveryChange) {
    ReactiveProperty<int> remain(60);
    std::vector<int> label;
    auto sub = remain.Subscribe([&](const int& v) { label.push_back(v); });
    EXPECT_EQ(label, std::vector<int>{60});
    remain = 300;
    remain.SetValue(299);
    EXPECT_EQ(label, (std::vector<int>{60, 300, 299}));
    EXPECT_EQ(remain.Value(), 299);
}

TEST(RxReactivePropertyTest, AssigningTheValueAlreadyHeldNotifiesNobody) {
    ReactiveProperty<Spot> spot(Spot::No01);
    int calls = 0;
    auto sub = spot.Subscribe([&](const Spot&) { ++calls; });
    spot = Spot::No01;
    spot = Spot::No02;
    spot = Spot::No02;
    spot.SetValue(Spot::No02);
    EXPECT_EQ(calls, 2);  // the replay, then the one real change
}

TEST(RxReactivePropertyTest, SubscribersRunInsideTheAssignmentInSubscriptionOrder) {
    ReactiveProperty<Spot> spot(Spot::No01);
    std::vector<std::string> journal;
    auto outline = spot.Subscribe([&](const Spot& v) { journal.push_back("outline " + std::to_string(int(v))); });
    auto area = spot.AsObservable().Subscribe([&](const Spot& v) { journal.push_back("area " + std::to_string(int(v))); });
    // Both subscriptions have already replayed value 0; clearing leaves just the entries caused by
    // the assignment below.
    journal.clear();
    journal.push_back("warp");
    spot = Spot::No03;
    journal.push_back("after");
    EXPECT_EQ(journal, (std::vector<std::string>{"warp", "outline 2", "area 2", "after"}));
}

TEST(RxReactivePropertyTest, SubscribersMayDisposeSubscribeOrAssignWhileBeingNotified) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> got;
    Disposable a, b, late;
    a = value.Subscribe([&](const int& v) {
        got.push_back("a" + std::to_string(v));
        if (v == 1) {
            b.Dispose();
            // Subscribing replays the value held right now, which is 1, so late1 is recorded
            // before the nested change to 2.
            late = value.Subscribe([&](const int& w) { got.push_back("late" + std::to_string(w)); });
            value = 2;  // nested change: everyone live hears it now
        }
    });
    b = value.Subscribe([&](const int& v) { got.push_back("b" + std::to_string(v)); });
    got.clear();
    // The nested assignment delivers a2 and late2 before the outer round for 1 goes on. That round
    // then adds nothing: b is disposed, and late is not given 1 a second time.
    value = 1;
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "late1", "a2", "late2"}));
    EXPECT_EQ(value.Value(), 2);
    // These are a and late; b left during the notification.
    EXPECT_EQ(value.observerCount(), 2u);
}

TEST(RxReactivePropertyTest, ASubscriptionThatOutlivesThePropertyIsHarmless) {
    Disposable sub;
    {
        ReactiveProperty<int> shortLived(1);
        sub = shortLived.Subscribe([](const int&) {});
    }
    // The handle still refers to a subscription whose property is gone, so Dispose must not reach
    // into the destroyed object.
    sub.Dispose();
    SUCCEED();
}

}  // namespace
