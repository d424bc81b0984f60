#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

// One observable value. A new subscriber gets the current value at once, then every change.
// Assigning the value already held notifies nobody. Subscribers run inside the assignment, in the
// order they subscribed; they may subscribe, dispose or assign again while they run.
// Not copyable: subscribers hold on to this very value object.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T{}) : state_(std::make_shared<State>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return state_->value; }
    void SetValue(T value) {
        if (state_->value == value) return;
        auto keep = state_;  // a subscriber may destroy the property's owner
        keep->value = std::move(value);
        const T sent = keep->value;  // stays put even if a subscriber assigns again
        keep->observers.Next(sent);
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    Disposable Subscribe(Observer<T> observer) const { return SubscribeTo(state_, std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }
    Observable<T> AsObservable() const {
        return Observable<T>([state = state_](Observer<T> observer) { return SubscribeTo(state, std::move(observer)); });
    }
    size_t observerCount() const { return state_->observers.size(); }

private:
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        T value;
        detail::ObserverList<T> observers;
    };
    static Disposable SubscribeTo(const std::shared_ptr<State>& state, Observer<T> observer) {
        const bool wantsValues = static_cast<bool>(observer.onNext);
        const uint64_t id = state->observers.Add(std::move(observer));
        Disposable subscription([weak = std::weak_ptr<State>(state), id] {
            if (auto s = weak.lock()) s->observers.Remove(id);
        });
        if (wantsValues) {
            const T current = state->value;
            state->observers.NextTo(id, current);  // a throw here ends the subscription on its way out
        }
        return subscription;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
