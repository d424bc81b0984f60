#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/tasks/TimeSlack.h"

namespace engine {

// A stream: a function that subscribes an observer and hands back the subscription. Streams are
// synchronous and single-threaded: values reach the subscriber inside the call that raised them.
// Operators chain:  button.OnClick().ThrottleFirst(500).Subscribe([](Unit) { ... }).AddTo(this);
// Each subscription gets its own operator state (two subscribers of one throttled stream have a
// window each).
template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Disposable(Observer<T>)>;

    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const { return subscribe_(std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
        return subscribe_(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    // Passes the values for which predicate is true. A throwing predicate goes to onError.
    Observable<T> Where(std::function<bool(const T&)> predicate) const {
        return Observable<T>([source = subscribe_, predicate = std::move(predicate)](Observer<T> down) {
            auto out = std::make_shared<Observer<T>>(std::move(down));
            return source(Forwarding<T>(out, [out, predicate](const T& value) {
                bool pass = false;
                try {
                    pass = predicate(value);
                } catch (...) {
                    out->Error(std::current_exception());
                    return;
                }
                if (pass) out->Next(value);
            }));
        });
    }

    // Maps every value. A throwing selector goes to onError.
    template <class F>
    auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Observable<U>([source = subscribe_, selector = std::move(selector)](Observer<U> down) {
            auto out = std::make_shared<Observer<U>>(std::move(down));
            return source(Forwarding<U>(out, [out, selector](const T& value) mutable {
                std::optional<U> mapped;
                try {
                    mapped.emplace(selector(value));
                } catch (...) {
                    out->Error(std::current_exception());
                    return;
                }
                out->Next(*mapped);
            }));
        });
    }

    // A value passes; every later value is dropped until `milliseconds` of unscaled time
    // (Time::unscaledTime) have passed since the value that passed. A value exactly at the end
    // of the window passes.
    Observable<T> ThrottleFirst(int milliseconds) const {
        const double window = milliseconds / 1000.0;
        return Observable<T>([source = subscribe_, window](Observer<T> down) {
            auto out = std::make_shared<Observer<T>>(std::move(down));
            return source(Forwarding<T>(out, [out, window, passed = false, passedAt = 0.0](const T& value) mutable {
                const double now = Time::unscaledTime;
                if (passed && now - passedAt < window - kTimeSlack) return;
                passed = true;
                passedAt = now;
                out->Next(value);
            }));
        });
    }

private:
    // The upstream observer of an operator: its own onNext, errors and completion passed on.
    template <class U>
    static Observer<T> Forwarding(const std::shared_ptr<Observer<U>>& out, std::function<void(const T&)> onNext) {
        return Observer<T>{std::move(onNext), [out](std::exception_ptr e) { out->Error(e); },
                           [out] { out->Completed(); }};
    }

    SubscribeFn subscribe_;
};

}  // namespace engine
