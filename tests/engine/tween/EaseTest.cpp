/*
 * Checks the easing curves as plain functions of progress p from 0 to 1, with no world or frames
 * involved. Expected values are either worked out by hand or taken from a second copy of the
 * overshoot formula, which is itself pinned to fixed numbers. The curve with overshoot 5 gets
 * extra care, with its crossing of 1 and its peak both tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// e(p) = 1 + (s + 1)(p - 1)^3 + s(p - 1)^2, written out independently of the engine.
double BackOut(double p, double s) { return 1.0 + (s + 1.0) * std::pow(p - 1.0, 3) + s * std::pow(p - 1.0, 2); }

TEST(TweenEaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 1.0f);
        // A different overshoot must not move the end point, also for the curves that do not
        // overshoot.
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f, 5.0f), 1.0f);
    }
}

TEST(TweenEaseTest, ValuesAlongTheWay) {
    struct Case {
        Ease ease;
        float p;
        float overshoot;
        double expected;
    };
    // The quadratic rows follow 1 - (1 - p)^2 for OutQuad, so p = 0.25 gives 1 - 0.5625 = 0.4375.
    // InOutQuad uses 2p^2 up to the middle and its mirror image after it: 0.125 at 0.25 and 0.875
    // at 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, engine::kDefaultOvershoot, 0.25},
        {Ease::OutQuad, 0.5f, engine::kDefaultOvershoot, 0.75},
        {Ease::OutQuad, 0.25f, engine::kDefaultOvershoot, 0.4375},
        {Ease::InOutQuad, 0.25f, engine::kDefaultOvershoot, 0.125},
        {Ease::InOutQuad, 0.5f, engine::kDefaultOvershoot, 0.5},
        {Ease::InOutQuad, 0.75f, engine::kDefaultOvershoot, 0.875},
        // The usual overshoot: about 10% past the end, the same as the formula gives.
        {Ease::OutBack, 0.5f, 1.70158f, BackOut(0.5, 1.70158)},
        {Ease::OutBack, 0.25f, 1.70158f, BackOut(0.25, 1.70158)},
        // The title's button set, overshoot 5: reaches 1 at p = 1/6, peaks at p = 4/9.
        {Ease::OutBack, 1.0f / 6.0f, 5.0f, 1.0},
        {Ease::OutBack, 4.0f / 9.0f, 5.0f, 1.0 + 6.0 * std::pow(-5.0 / 9.0, 3) + 5.0 * std::pow(5.0 / 9.0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " p " << c.p << " s " << c.overshoot);
        EXPECT_NEAR(EvaluateEase(c.ease, c.p, c.overshoot), c.expected, 1e-5);
    }
    // Pins the helper to fixed numbers, so that a slip in it cannot pass unseen by matching the
    // same slip in the engine.
    EXPECT_NEAR(BackOut(0.5, 1.70158), 1.0876975, 1e-6);
    EXPECT_NEAR(BackOut(4.0 / 9.0, 5.0), 1.514403, 1e-6);
}

TEST(TweenEaseTest, BackOutWithOvershootFivePeaksNearOnePointFiveOneFourAtFourNinths) {
    float best = 0.0f, bestP = 0.0f;
    // Step 4000 of 9000 lands on p = 4/9. There the slope 18(p - 1)^2 + 10(p - 1) is zero, and the
    // value is 1 - 1.0288 + 1.5432 = 1.5144.
    for (int i = 0; i <= 9000; ++i) {
        const float p = i / 9000.0f;
        const float v = EvaluateEase(Ease::OutBack, p, 5.0f);
        if (v > best) {
            best = v;
            bestP = p;
        }
    }
    EXPECT_NEAR(best, 1.5144f, 1e-4f);
    // Looser than the value check because the curve is flat at its peak: being off by 0.001 in p
    // lowers the value by only about 0.000005.
    EXPECT_NEAR(bestP, 4.0f / 9.0f, 1e-3f);
}

}  // namespace
