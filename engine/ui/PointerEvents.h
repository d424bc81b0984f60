#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
    Vector2 position = Vector2(0.0f);  // screen pixels
    int button = 0;
};

// A component that takes pointer events on its object, from interface hits or scene raycasts.
class PointerTarget : public Component {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
