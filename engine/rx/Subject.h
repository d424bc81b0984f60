#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

// A stream that its owner raises by hand: OnNext reaches every subscriber inside the call.
// After OnCompleted nothing more goes out and new subscribers are told at once that it has ended.
template <class T>
class Subject {
public:
    Subject() : state_(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        auto keep = state_;  // a subscriber may destroy the subject's owner
        if (!keep->completed) keep->observers.Next(value);
    }
    void OnCompleted() {
        auto keep = state_;
        if (keep->completed) return;
        keep->completed = true;
        keep->observers.Completed();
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
        detail::ObserverList<T> observers;
        bool completed = false;
    };
    static Disposable SubscribeTo(const std::shared_ptr<State>& state, Observer<T> observer) {
        if (state->completed) {
            observer.Completed();
            return {};
        }
        const uint64_t id = state->observers.Add(std::move(observer));
        return Disposable([weak = std::weak_ptr<State>(state), id] {
            if (auto s = weak.lock()) s->observers.Remove(id);
        });
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
