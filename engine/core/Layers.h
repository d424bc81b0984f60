#pragma once
#include <array>
#include <string_view>

namespace engine {

// The project's render layers, by number.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Outline = 3;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Count = 6;

    static constexpr std::array<std::string_view, Count> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                                  "Outline", "Water",         "UI"};
    // The layer's number, or -1 for a name no layer has.
    static constexpr int NameToLayer(std::string_view name) {
        for (int i = 0; i < Count; ++i)
            if (names[static_cast<size_t>(i)] == name) return i;
        return -1;
    }
    static constexpr std::string_view LayerToName(int layer) {
        return layer >= 0 && layer < Count ? names[static_cast<size_t>(layer)] : std::string_view{};
    }
};

}  // namespace engine
