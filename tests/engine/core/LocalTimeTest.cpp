#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/LocalTime.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::LocalTime;

// 2001-02-03 04:05:06 local time.
std::chrono::system_clock::time_point LongAgo() {
    std::tm t{};
    t.tm_year = 101;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 4;
    t.tm_min = 5;
    t.tm_sec = 6;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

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
