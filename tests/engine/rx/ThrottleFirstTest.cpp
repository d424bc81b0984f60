#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Subject;
using engine::Time;
using engine::Unit;

class RxThrottleFirstTest : public qhtest::TestWorld {
protected:
    // Presses at the given unscaled times (ms); returns which ones passed a 500 ms throttle.
    std::vector<bool> Press(const std::vector<int>& atMs, int windowMs = 500) {
        Subject<Unit> clicks;
        std::vector<bool> passed(atMs.size(), false);
        size_t current = 0;
        auto sub = clicks.AsObservable().ThrottleFirst(windowMs).Subscribe([&](Unit) { passed[current] = true; });
        for (current = 0; current < atMs.size(); ++current) {
            Time::unscaledTime = 100.0 + atMs[current] / 1000.0;
            clicks.OnNext(Unit{});
        }
        return passed;
    }
};

TEST_F(RxThrottleFirstTest, ThePressThatPassesOpensAWindowThatEndsExactlyAfterIt) {
    EXPECT_EQ(Press({0, 100, 499, 500, 900}), (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(Press({0, 1000, 1001, 1499, 1500}), (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(Press({0, 50, 99, 100}, 100), (std::vector<bool>{true, false, false, true}));
}

TEST_F(RxThrottleFirstTest, DroppedPressesDoNotMoveTheWindow) {
    // 400 and 800 are dropped; the window still ends 500 ms after the press at 0.
    EXPECT_EQ(Press({0, 400, 800, 1000, 1100}), (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(RxThrottleFirstTest, EachSubscriptionHasItsOwnWindow) {
    Subject<Unit> ok, cancel;
    auto throttledOk = ok.AsObservable().ThrottleFirst(500);
    int okCount = 0, otherOkCount = 0, cancelCount = 0;
    auto a = throttledOk.Subscribe([&](Unit) { ++okCount; });
    auto c = cancel.AsObservable().ThrottleFirst(500).Subscribe([&](Unit) { ++cancelCount; });
    Time::unscaledTime = 10.0;
    ok.OnNext(Unit{});
    cancel.OnNext(Unit{});  // a different button is not throttled by the first
    auto b = throttledOk.Subscribe([&](Unit) { ++otherOkCount; });
    Time::unscaledTime = 10.2;
    ok.OnNext(Unit{});
    EXPECT_EQ(okCount, 1);
    EXPECT_EQ(otherOkCount, 1);  // its window opened with its own first value
    EXPECT_EQ(cancelCount, 1);
}

TEST_F(RxThrottleFirstTest, FramesOfTheFixedStepLandOnTheWindowEnd) {
    BuildScene([] {});
    Subject<Unit> clicks;
    int passed = 0;
    auto sub = clicks.AsObservable().ThrottleFirst(500).Subscribe([&](Unit) { ++passed; });
    clicks.OnNext(Unit{});
    Step(29);
    clicks.OnNext(Unit{});
    EXPECT_EQ(passed, 1);
    Step(1);  // 30 frames of 1/60 s: exactly 500 ms later
    clicks.OnNext(Unit{});
    EXPECT_EQ(passed, 2);
}

}  // namespace
