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
    // The tint the renderer multiplies into the button's image. A button that takes no press does
    // not light up under the pointer, so it never looks live.
    Color CurrentTint() const {
        if (!interactable) return normalColor;
        return pressed_ ? pressedColor : hovered_ ? highlightedColor : normalColor;
    }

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

}  // namespace engine
