#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector.h"

namespace engine {

// The root of an interface: its RectTransform children are laid out on a canvas that holds the
// 1920x1080 reference area, scaled to the screen, and drawn over the scene. Elements anchored at
// the centre stay in the reference area; elements anchored to an edge follow the screen's edge.
// Canvases draw in ascending sortingOrder, and within one canvas in hierarchy order (later
// elements on top).
class Canvas final : public Component {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;
    int sortingOrder = 0;

    // The 1920x1080 reference area is always whole on the screen: it is scaled to fit, and the
    // canvas gains units along the other axis (wide screens gain width, 4:3 and tall ones height).
    static float ScaleToScreen() {
        return std::min(static_cast<float>(Screen::width()) / kReferenceWidth,
                        static_cast<float>(Screen::height()) / kReferenceHeight);
    }
    static Vector2 LogicalSize() {
        const float scale = ScaleToScreen();
        return Vector2(static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale);
    }

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }
};

}  // namespace engine
