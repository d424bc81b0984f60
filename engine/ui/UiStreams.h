/*
 * Turns the signals of buttons, toggles and pointer triggers into Observables. Subscribing
 * connects a handler to the signal, and the Disposable handed back disconnects it. The element is
 * held through a Ref and looked up again at each use.
 */
#pragma once
// Interface events as streams:  OnClickAsObservable(button).ThrottleFirst(500).Subscribe(...).AddTo(this);
// A subscription outliving its element is harmless: disposing it after the element is gone
// does nothing.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace detail {
// T appears only in the return type, so callers must name it; the other types are deduced. map
// turns the signal's arguments into the one value the stream carries.
template <class T, class Owner, class... A, class Map>
Observable<T> FromSignal(Owner* owner, Signal<A...> Owner::*member, Map map) {
    Ref<Owner> ref(owner);
    return Observable<T>([ref, member, map](Observer<T> observer) {
        Owner* o = ref.Get();
        // Subscribing once the owner has gone connects nothing and gives an empty Disposable.
        if (o == nullptr) return Disposable();
        auto out = std::make_shared<Observer<T>>(std::move(observer));
        const auto key = (o->*member).Connect([out, map](A... args) { out->Next(map(args...)); });
        // Captures the Ref and the key, not the raw pointer o, which may dangle by the time of
        // disposal.
        return Disposable([ref, member, key] {
            if (Owner* alive = ref.Get()) (alive->*member).Disconnect(key);
        });
    });
}
}  // namespace detail

inline Observable<Unit> OnClickAsObservable(Button* button) {
    return detail::FromSignal<Unit>(button, &Button::onClick, [] { return Unit{}; });
}
inline Observable<Unit> OnPointerEnterAsObservable(Button* button) {
    return detail::FromSignal<Unit>(button, &Button::onPointerEnter, [] { return Unit{}; });
}
inline Observable<Unit> OnPointerExitAsObservable(Button* button) {
    return detail::FromSignal<Unit>(button, &Button::onPointerExit, [] { return Unit{}; });
}
// A toggle's click, raised after its state has flipped.
inline Observable<Unit> OnPointerClickAsObservable(Toggle* toggle) {
    return detail::FromSignal<Unit>(toggle, &Toggle::onPointerClick, [] { return Unit{}; });
}
// Also fires when code calls SetIsOn with a new value, not just on clicks.
inline Observable<bool> OnValueChangedAsObservable(Toggle* toggle) {
    return detail::FromSignal<bool>(toggle, &Toggle::onValueChanged, [](bool on) { return on; });
}
// Emits a copy of the event data, so a subscriber may keep it after the signal's reference has
// ended.
inline Observable<PointerEventData> OnPointerDownAsObservable(PointerTrigger* trigger) {
    return detail::FromSignal<PointerEventData>(trigger, &PointerTrigger::onPointerDown,
                                                [](const PointerEventData& e) { return e; });
}

}  // namespace engine
