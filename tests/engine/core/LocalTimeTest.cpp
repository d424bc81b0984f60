/*
 * Checks that a clock and locale fixed by a test last only as long as the runtime they were set
 * in; after a restart, or with no runtime, the text comes from the user's clock again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/LocalTime.h"
#include "tests/support/LocalTimePoint.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::LocalTime;

// Every field differs, so swapped parts would show in the text.
std::chrono::system_clock::time_point LongAgo() { return qhtest::LocalTimePoint(2001, 2, 3, 4, 5, 6); }

class LocalTimeTest : public qhtest::TestWorld {};

TEST_F(LocalTimeTest, AFixedClockAndLocaleHoldForTheirRuntimeOnly) {
    LocalTime::SetClockForTests(&LongAgo);
    LocalTime::SetLocaleForTests("C");
    EXPECT_EQ(LocalTime::NowAsText(), "02/03/01 04:05:06");

    RestartRuntime();
    EXPECT_NE(LocalTime::NowAsText(), "02/03/01 04:05:06");  // a fresh runtime has the user's clock
    runtime.reset();
    EXPECT_NE(LocalTime::NowAsText(), "02/03/01 04:05:06");  // so does no runtime at all
    EXPECT_FALSE(LocalTime::NowAsText().empty());
}

}  // namespace
