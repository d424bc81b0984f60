#pragma once
#include <chrono>
#include <ctime>

namespace qhtest {

// The moment a local clock shows as year-month-day hour:minute:second (month 1 to 12).
inline std::chrono::system_clock::time_point LocalTimePoint(int year, int month, int day, int hour, int minute,
                                                            int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;  // as the local zone has it on that day
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

}  // namespace qhtest
