#include "engine/tasks/Task.h"

#include "engine/core/Debug.h"
#include "engine/tasks/OperationCanceledException.h"

namespace engine::detail {

void ReportUnobserved(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // A cancelled task ends quietly.
    } catch (...) {
        try {
            Debug::LogException(std::current_exception());
        } catch (...) {
            // Nothing sensible is left to do if the log itself fails.
        }
    }
}

}  // namespace engine::detail
