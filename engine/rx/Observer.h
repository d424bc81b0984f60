#pragma once
#include <exception>
#include <functional>

namespace engine {

// What a subscriber gives a stream. Empty parts are skipped, except a missing onError: then the
// failure is rethrown to whoever raised the value (a click handler, the frame loop's log).
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) onNext(value);
    }
    void Error(std::exception_ptr error) const {
        if (onError) onError(error);
        else std::rethrow_exception(error);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

}  // namespace engine
