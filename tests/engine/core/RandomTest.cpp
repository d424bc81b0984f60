/*
 * Checks that Random repeats its sequence for a given seed and keeps to its ranges. Random is
 * reached through static calls but draws on the live runtime, so Restart swaps the runtime to
 * choose the seed. Range treats its ends differently for int and float arguments.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Random;

// The float bounds select the fraction overload. Each call moves the shared sequence on, so two
// Draws in a row continue it, not repeat it.
std::vector<float> Draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(-5.0f, 5.0f));
    return values;
}

class RandomTest : public qhtest::TestWorld {
protected:
    // Ends the fixture's runtime and makes a fresh one with the given seed.
    void Restart(uint32_t seed) {
        // The old runtime ends before the next is made, so two never share the backend and data
        // directory.
        runtime.reset();
        engine::Runtime::Options options;
        options.dataDir = dataDir.string();
        options.randomSeed = seed;
        runtime = std::make_unique<engine::Runtime>(options, *backend);
    }
};

TEST_F(RandomTest, OneSeedGivesOneSequenceInEveryRuntimeAndAfterASeedAgain) {
    Restart(7);
    const std::vector<float> first = Draw(8);
    Restart(7);
    EXPECT_EQ(Draw(8), first);
    // Reseeds the live runtime, which must start the sequence over just as a restart does.
    Random::InitState(7);
    EXPECT_EQ(Draw(8), first);
    Restart(8);
    EXPECT_NE(Draw(8), first);
}

TEST_F(RandomTest, AWholeNumberFallsFromTheLowEndUpToButNotIncludingTheHighEnd) {
    std::set<int> seen;
    // With 2000 draws over five values, a value that can occur is all but certain to turn up.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST_F(RandomTest, AnEmptyOrBackwardsWholeRangeGivesItsLowEnd) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST_F(RandomTest, AFractionFallsBetweenBothEndsGivenEitherWayRound) {
    for (int i = 0; i < 2000; ++i) {
        const float up = Random::Range(1.0f, 2.0f);
        const float down = Random::Range(2.0f, 1.0f);
        ASSERT_TRUE(up >= 1.0f && up <= 2.0f) << up;
        ASSERT_TRUE(down >= 1.0f && down <= 2.0f) << down;
        const float unit = Random::value();
        ASSERT_TRUE(unit >= 0.0f && unit <= 1.0f) << unit;
    }
    EXPECT_EQ(Random::Range(3.5f, 3.5f), 3.5f);
}

}  // namespace
