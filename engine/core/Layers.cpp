/*
 * Looks layers up in the built-in table first and the registry second, so a built-in name or
 * number wins.
 */
#include "engine/core/Layers.h"

#include "engine/core/World.h"

namespace engine {

int Layers::NameToLayer(std::string_view name) {
    for (const auto& [number, builtInName] : builtIn)
        if (builtInName == name) return number;
    return World::Current().registry().FindLayer(name);
}

std::string_view Layers::LayerToName(int layer) {
    for (const auto& [number, builtInName] : builtIn)
        if (number == layer) return builtInName;
    const std::string* name = World::Current().registry().LayerName(layer);
    // The view points into the string LayerName returned, so it must not outlive that string.
    return name != nullptr ? std::string_view(*name) : std::string_view{};
}

}  // namespace engine
