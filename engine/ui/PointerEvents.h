#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
    Vector2 position = Vector2(0.0f);  // screen pixels
    int button = 0;
    Vector2 delta = Vector2(0.0f);     // drags: the pointer's movement this frame ("Mouse X", "Mouse Y")
};

// A component that takes pointer events on its object, from interface hits or scene raycasts.
class PointerTarget : public Component {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    // Drags go to the object the press went to, whatever is under the pointer now: the first
    // frame the held pointer moves begins the drag, every frame it moves is a drag, the release
    // ends it.
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
