/*
 * Checks that a mutable lambda keeps its counter from the replayed value on: 1, 2, 3 become 11,
 * 22, 33.
 */
#include <gtest/gtest.h>

#include "engine/rx/ReactiveProperty.h"

namespace {

TEST(RxReactivePropertyTest, AStatefulSubscriberKeepsItsStateFromTheFirstValueOn) {
    engine::ReactiveProperty<int> value(1);
    std::vector<int> seen;
    auto sub = value.Subscribe([&seen, calls = 0](const int& v) mutable { seen.push_back(v * 10 + ++calls); });
    value = 2;
    value = 3;
    EXPECT_EQ(seen, (std::vector<int>{11, 22, 33}));
}

}  // namespace
