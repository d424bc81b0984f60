#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Gives a scene object (or element) its own pointer streams: what a touchable object subscribes to.
class PointerTrigger final : public PointerTarget {
public:
    Signal<const PointerEventData&> onPointerDown;
    Signal<const PointerEventData&> onPointerUp;
    Signal<const PointerEventData&> onPointerClick;
    Signal<const PointerEventData&> onPointerEnter;
    Signal<const PointerEventData&> onPointerExit;

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Raise(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Raise(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Raise(e); }
    void OnPointerEnter(const PointerEventData& e) override { onPointerEnter.Raise(e); }
    void OnPointerExit(const PointerEventData& e) override { onPointerExit.Raise(e); }
};

}  // namespace engine
