#pragma once
#include <cstdint>

#include "engine/core/Layers.h"
#include "engine/core/Registry.h"

namespace Quenhollow {

// The project's render layers, by number. Objects on Outline are drawn with the outline effect,
// which finds the layer by its name "Outline" (named by NameLayers); the touchable objects set it by
// this number.
enum class Layer : int32_t {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Outline = 3,
    Water = 4,
    UI = 5,
};

static_assert(static_cast<int>(Layer::UI) == engine::Layers::UI);

// Tells the runtime the names of the game's own layers (Register does it at start).
inline void NameLayers(engine::Registry& registry) {
    registry.AddLayer(static_cast<int>(Layer::Outline), "Outline");
    registry.AddLayer(static_cast<int>(Layer::Water), "Water");
}

}  // namespace Quenhollow
