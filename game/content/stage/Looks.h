#pragma once
// The stage's looks: named building blocks that a room file gives its objects ("look": "table").
// A look adds parts to its object and never moves the object itself. A plain shape ("box",
// "cylinder", "sphere", "quad") is a mesh on the object, sized by the object's scale; every other
// look builds its parts as children named <object>_<Part>, sized by "size".
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Quenhollow::content::stage {

// What a room file may say about a look; a look takes what it needs and its own defaults for the rest.
struct LookParams {
    std::optional<engine::Vector3> size;
    std::optional<engine::Color> color;   // the main colour
    std::optional<engine::Color> accent;  // a second colour (a board's lines, a room's floor)
    std::optional<engine::Color> glow;    // light from within (screens, lamps)
    std::optional<int> count;             // repeated parts (a board's lines, a plate's digits)
};

using LookBuilder = void (*)(engine::GameObject*, const LookParams&);

// The look of that name, or null.
LookBuilder FindLook(std::string_view name);

}  // namespace Quenhollow::content::stage
