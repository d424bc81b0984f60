#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Placement of an interface element inside its parent's rectangle, in canvas units
// (the canvas is 1920x1080 reference units). localPosition is not used by interface layout.
class RectTransform : public Transform {
public:
    Vector2 anchorMin = Vector2(0.5f, 0.5f);
    Vector2 anchorMax = Vector2(0.5f, 0.5f);
    Vector2 pivot = Vector2(0.5f, 0.5f);
    Vector2 anchoredPosition = Vector2(0.0f);
    Vector2 sizeDelta = Vector2(100.0f, 100.0f);

    // Rectangle in canvas units (x, y of the lower-left corner, width, height; y grows upwards),
    // given the parent's rectangle.
    Vector4 RectIn(const Vector4& parentRect) const;
    // Rectangle in canvas units, walking up to the canvas root.
    Vector4 WorldRect() const;
};

// Creates an active interface element: a game object placed by a RectTransform, in the active
// scene (or under parent, in the parent's scene).
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
