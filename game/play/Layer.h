#pragma once
#include <cstdint>

#include "engine/core/Layers.h"

namespace Quenhollow {

// The project's render layers, by number. Objects on Outline are drawn with the outline effect,
// which finds the layer by its name "Outline"; the touchable objects set it by this number.
enum class Layer : int32_t {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Outline = 3,
    Water = 4,
    UI = 5,
};

static_assert(static_cast<int>(Layer::Outline) == engine::Layers::Outline);
static_assert(engine::Layers::NameToLayer("Outline") == static_cast<int>(Layer::Outline));
static_assert(static_cast<int>(Layer::UI) == engine::Layers::UI);

}  // namespace Quenhollow
