#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Where an interface element lies on the canvas. Elements are laid out without scale (layout); an
// element's scale then applies to its whole subtree, about its pivot, as in any scene graph. The
// subtree's scales together map layout units to canvas units: canvas = offset + scale * layout.
struct UiPlacement {
    Vector4 layout = Vector4(0.0f);  // x, y of the lower-left corner, width, height; y grows upwards
    Vector2 scale = Vector2(1.0f);
    Vector2 offset = Vector2(0.0f);

    Vector2 ToCanvas(const Vector2& layoutPoint) const { return offset + scale * layoutPoint; }
    // The element's rectangle in canvas units, its own and its parents' scales applied.
    Vector4 Rect() const {
        const Vector2 corner = ToCanvas(Vector2(layout.x, layout.y));
        return Vector4(corner.x, corner.y, layout.z * scale.x, layout.w * scale.y);
    }
};

// Placement of an interface element inside its parent's rectangle, in canvas units
// (the canvas holds the 1920x1080 reference area). localPosition is not used by interface layout.
class RectTransform : public Transform {
public:
    Vector2 anchorMin = Vector2(0.5f, 0.5f);
    Vector2 anchorMax = Vector2(0.5f, 0.5f);
    Vector2 pivot = Vector2(0.5f, 0.5f);
    Vector2 anchoredPosition = Vector2(0.0f);
    Vector2 sizeDelta = Vector2(100.0f, 100.0f);

    // Rectangle laid out in the parent's (unscaled) rectangle, before any scale.
    Vector4 LayoutIn(const Vector4& parentRect) const;
    // The same rectangle scaled by this element's own scale about its pivot.
    Vector4 RectIn(const Vector4& parentRect) const;
    // This element's placement under its parent's.
    UiPlacement PlacementIn(const UiPlacement& parent) const;
    // Placement walking up to the canvas root (the whole canvas, unscaled).
    UiPlacement Placement() const;
    // Rectangle in canvas units, every scale above and on this element applied.
    Vector4 WorldRect() const { return Placement().Rect(); }
};

// Creates an active interface element: a game object placed by a RectTransform, in the active
// scene (or under parent, in the parent's scene).
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
