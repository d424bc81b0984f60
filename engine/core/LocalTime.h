#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// What one runtime takes as the local clock and locale: the user's, unless a test fixed them.
struct LocalTimeState {
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    Clock clock;             // null: the system clock
    std::string localeName;  // "": the user's own (LC_ALL, LC_TIME or LANG)

    // The running runtime's (the runtime defines these). Current throws when there is none.
    static LocalTimeState& Current();
    static LocalTimeState* TryCurrent();
};

// The platform's local date and time as text.
class LocalTime {
public:
    using Clock = LocalTimeState::Clock;

    // Now, in the locale's short date, a space, and its long time ("%x %X"). A locale that is not
    // installed falls back to the classic one, so this never fails for want of a locale. With no
    // runtime, the user's clock and locale.
    static std::string NowAsText();

    // Tests: the time the running runtime takes as now, and the locale it formats in ("" is the
    // user's own). A fresh runtime starts with the user's again.
    static void SetClockForTests(Clock clock) { LocalTimeState::Current().clock = std::move(clock); }
    static void SetLocaleForTests(std::string localeName) { LocalTimeState::Current().localeName = std::move(localeName); }
};

}  // namespace engine
