/*
 * Each subscription becomes a scheduler callback with its own deadline and count, run until its
 * Disposable clears `active`.
 */
#include "engine/rx/Interval.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/tasks/FrameScheduler.h"
#include "engine/tasks/TimeSlack.h"

namespace engine {

Observable<int64_t> Interval(int milliseconds) {
    if (milliseconds <= 0) throw std::invalid_argument("Interval: the period must be positive, not " + std::to_string(milliseconds));
    const double period = milliseconds / 1000.0;
    return Observable<int64_t>([period](Observer<int64_t> observer) {
        auto entry = std::make_shared<detail::FrameCallback>();
        // Raw pointer: a shared_ptr to itself would keep the entry alive forever.
        entry->fn = [self = entry.get(), observer = std::move(observer), period, next = Time::unscaledTime + period,
                     count = int64_t{0}]() mutable {
            // With a 100 ms period, a first Tick 350 ms in raises 0, 1, 2; disposing inside Next
            // stops the loop.
            while (self->active && Time::unscaledTime >= next - kTimeSlack) {
                // Advanced first, so a throw from Next cannot repeat this period.
                next += period;
                observer.Next(count++);
            }
        };
        FrameScheduler::Current().AddEveryFrame(entry);
        return Disposable([entry] { entry->active = false; });
    });
}

}  // namespace engine
