#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

struct Sprite;

// Something drawn in an interface rectangle. raycastTarget: it catches the pointer, so scene
// objects behind it are not touched.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

protected:
    bool WantsUpdate() const override { return false; }
};

// A picture (or, without a sprite, a flat colour) filling its rectangle.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
};

enum class TextAnchor : int32_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A label. Text wraps inside the rectangle at word (or, for Japanese, character) boundaries.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 36;  // reference units (of the 1080-high canvas)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
};

}  // namespace engine
