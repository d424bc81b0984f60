#pragma once
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Raises onClick when pressed and released on it while interactable; tints its object's Image
// on hover and press so it looks pressable.
class Button : public PointerTarget {
public:
    bool interactable = true;
    Signal<> onClick;
    Signal<> onPointerEnter;
    Signal<> onPointerExit;

    Color normalColor = Color::White();
    Color highlightedColor = Color(0.85f, 0.9f, 1.0f, 1.0f);
    Color pressedColor = Color(0.65f, 0.7f, 0.8f, 1.0f);
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    // The tint the renderer multiplies into the button's image.
    Color CurrentTint() const { return pressed_ ? pressedColor : hovered_ ? highlightedColor : normalColor; }

    void OnPointerDown(const PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnPointerClick(const PointerEventData&) override {
        if (interactable && isActiveAndEnabled()) onClick.Raise();
    }
    void OnPointerEnter(const PointerEventData&) override {
        hovered_ = true;
        onPointerEnter.Raise();
    }
    void OnPointerExit(const PointerEventData&) override {
        hovered_ = false;
        pressed_ = false;
        onPointerExit.Raise();
    }

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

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

// A text entry field. The game only sets and reads its text (the digits come from key buttons).
class InputField final : public PointerTarget {
public:
    std::string text;
    int characterLimit = 0;  // 0: no limit
};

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
