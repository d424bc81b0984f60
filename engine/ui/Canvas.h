#pragma once
#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector.h"

namespace engine {

// The root of an interface: its RectTransform children are laid out on a 1920x1080 reference
// surface scaled to the screen, and drawn over the scene. Canvases draw in ascending sortingOrder,
// and within one canvas in hierarchy order (later elements on top).
class Canvas final : public Component {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;
    int sortingOrder = 0;

    // The canvas keeps 1080 units of height; its width follows the screen's aspect (1920 at 16:9).
    static float ScaleToScreen() { return static_cast<float>(Screen::height()) / kReferenceHeight; }
    static Vector2 LogicalSize() {
        return Vector2(kReferenceHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()),
                       kReferenceHeight);
    }

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }
};

}  // namespace engine
