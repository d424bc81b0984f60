#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Something drawn in an interface rectangle. raycastTarget: it catches the pointer, so scene
// objects behind it are not touched.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
