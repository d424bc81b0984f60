#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace engine {

// Render layers, by number. The engine names only its own layers; the game names the others in
// its registry (Registry::AddLayer).
struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Count = 32;  // one bit each in a camera's culling mask

    static constexpr std::array<std::pair<int, std::string_view>, 4> builtIn = {
        {{Default, "Default"}, {TransparentFX, "TransparentFX"}, {IgnoreRaycast, "Ignore Raycast"}, {UI, "UI"}}};
    static constexpr bool IsBuiltIn(int layer) {
        for (const auto& [number, name] : builtIn)
            if (number == layer) return true;
        return false;
    }

    // The layer's number, or -1 for a name no layer has; the game's names come from the running
    // runtime's registry.
    static int NameToLayer(std::string_view name);
    // Empty for a layer nobody named.
    static std::string_view LayerToName(int layer);
};

}  // namespace engine
