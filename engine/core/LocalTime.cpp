#include "engine/core/LocalTime.h"

#include <locale.h>

#include <ctime>

namespace engine {

namespace {

// The locale's time conventions, or the classic ones when it is not installed. Owns what it opens.
class TimeLocale {
public:
    explicit TimeLocale(const std::string& name) {
        handle_ = ::newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
        if (handle_ == static_cast<locale_t>(nullptr)) {
            handle_ = ::newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
        }
    }
    ~TimeLocale() {
        if (handle_ != static_cast<locale_t>(nullptr)) ::freelocale(handle_);
    }
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;

    std::string Format(const std::tm& when, const char* pattern) const {
        char buffer[256];
        const size_t n = handle_ != static_cast<locale_t>(nullptr)
                             ? ::strftime_l(buffer, sizeof buffer, pattern, &when, handle_)
                             : std::strftime(buffer, sizeof buffer, pattern, &when);
        return std::string(buffer, n);
    }

private:
    locale_t handle_ = static_cast<locale_t>(nullptr);
};

}  // namespace

std::string LocalTime::NowAsText() {
    // With no runtime, nothing is fixed: the user's clock and locale.
    const LocalTimeState* state = LocalTimeState::TryCurrent();
    const auto now = state != nullptr && state->clock ? state->clock() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return TimeLocale(state != nullptr ? state->localeName : std::string()).Format(local, "%x %X");
}

}  // namespace engine
