#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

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
    int fontSize = 36;  // canvas units (1080 of them span the reference area's height)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
};

}  // namespace engine
