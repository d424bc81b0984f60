#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace engine {

// An on/off switch: a click flips isOn (raising onValueChanged), then raises onPointerClick.
class Toggle final : public Button {
public:
    bool isOn = false;
    Signal<bool> onValueChanged;
    Signal<> onPointerClick;

    void SetIsOn(bool on) {
        if (isOn == on) return;
        isOn = on;
        onValueChanged.Raise(isOn);
    }
    void OnPointerClick(const PointerEventData& e) override {
        if (!interactable || !isActiveAndEnabled()) return;
        SetIsOn(!isOn);
        onPointerClick.Raise();
        Button::OnPointerClick(e);
    }
};

}  // namespace engine
