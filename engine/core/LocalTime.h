#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace engine {

// The platform's local date and time as text. The clock and the locale are the user's; tests
// fix both so the text is known.
class LocalTime {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Now, in the locale's short date, a space, and its long time ("%x %X"). A locale that is not
    // installed falls back to the classic one, so this never fails for want of a locale.
    static std::string NowAsText();

    // Tests: the time to take as now, and the locale to format in ("" is the user's own).
    static void SetClockForTests(Clock clock) { clock_ = std::move(clock); }
    static void SetLocaleForTests(std::string localeName) { localeName_ = std::move(localeName); }
    static void ResetForTests() {
        clock_ = nullptr;
        localeName_.clear();
    }

private:
    static inline Clock clock_;
    static inline std::string localeName_;  // "" takes LC_ALL, LC_TIME or LANG
};

}  // namespace engine
