#pragma once
#include <cstdint>

namespace engine {

// The frame clock of one runtime. Written only by the frame loop at the start of each frame; read
// by everyone. deltaTime is scaled by timeScale; the unscaled values follow the real (or fixed) step.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // unscaled seconds since start
    int64_t frameCount = 0;

    // The running runtime's clock (the runtime defines this); throws when there is none.
    static TimeState& Current();
};

namespace detail {

// One value of the running runtime's clock, read and written like a plain variable, so that game
// code says Time::deltaTime and Time::timeScale = 0 as it always has.
template <class T, T TimeState::*Member>
struct TimeValue {
    operator T() const { return TimeState::Current().*Member; }
    const TimeValue& operator=(T value) const {
        TimeState::Current().*Member = value;
        return *this;
    }
    const TimeValue& operator+=(T value) const {
        TimeState::Current().*Member += value;
        return *this;
    }
    T operator++() const { return ++(TimeState::Current().*Member); }
    // Vectors and colours scale by the value as by a plain number.
    template <class V>
    friend auto operator*(const V& v, const TimeValue& t) -> decltype(v * T{}) {
        return v * T(t);
    }
    template <class V>
    friend auto operator*(const TimeValue& t, const V& v) -> decltype(T{} * v) {
        return T(t) * v;
    }
};

}  // namespace detail

// Static face of the running runtime's clock.
struct Time {
    static constexpr detail::TimeValue<float, &TimeState::deltaTime> deltaTime{};
    static constexpr detail::TimeValue<float, &TimeState::unscaledDeltaTime> unscaledDeltaTime{};
    static constexpr detail::TimeValue<float, &TimeState::timeScale> timeScale{};
    static constexpr detail::TimeValue<double, &TimeState::time> time{};
    static constexpr detail::TimeValue<double, &TimeState::unscaledTime> unscaledTime{};
    static constexpr detail::TimeValue<int64_t, &TimeState::frameCount> frameCount{};
};

}  // namespace engine
