/*
 * Checks that the static Time members are live views of the running runtime's clock, for reading,
 * writing and arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Time;

class TimeTest : public qhtest::TestWorld {};

TEST_F(TimeTest, TheClockReadsAndWritesLikePlainVariablesOfTheRunningRuntime) {
    Time::timeScale = 0.25f;
    EXPECT_FLOAT_EQ(runtime->time().timeScale, 0.25f);
    Time::time += 2.0;
    // Exactly 2.0 because no frame has run yet: the clock starts at 0, as does frameCount below.
    EXPECT_DOUBLE_EQ(Time::time, 2.0);
    EXPECT_EQ(++Time::frameCount, 1);
    EXPECT_EQ(runtime->time().frameCount, 1);
}

TEST_F(TimeTest, VectorsAndNumbersScaleByAClockValueAsByAPlainNumber) {
    runtime->Step(0.5f);
    // The step of 0.5 is this frame's deltaTime, so (2, 4, 6) halves to (1, 2, 3).
    EXPECT_EQ(engine::Vector3(2, 4, 6) * Time::deltaTime, engine::Vector3(1, 2, 3));
    EXPECT_EQ(Time::deltaTime * engine::Vector2(2, 4), engine::Vector2(1, 2));
    EXPECT_FLOAT_EQ(3.0f * Time::deltaTime, 1.5f);
}

}  // namespace
