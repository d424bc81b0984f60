/*
 * Holds the fixed table of the eight spots and turns an entry of it into a room. BuildRoom makes
 * one node at the spot's position and yaw and hangs the floor, ceiling, walls and lights under it
 * in local coordinates, so the whole room turns with its marker. Names end in the spot's suffix,
 * which keeps the parts of different rooms apart, and the mood code finds the main light by its
 * name prefix.
 */
#include "game/content/stage/StageLayout.h"

#include <string>

#include "game/content/stage/StageMeshes.h"

namespace Quenhollow::content::stage {

using engine::Color;
using engine::Vector3;

namespace {

// Four across, two deep; every spot faces its own way.
Vector3 GridPosition(int index) {
    // Index 5 gives column 1 and row 1, so the marker stands at (14, 0, 14).
    return Vector3(static_cast<float>(index % 4) * kSpotSpacing, 0.0f, static_cast<float>(index / 4) * kSpotSpacing);
}

// Spot values start at 0 and names at 1: value 2 becomes "No03". The fixed zero suits single
// digits only.
std::string SpotSuffix(Spot spot) { return "No0" + std::to_string(static_cast<int>(spot) + 1); }

}  // namespace

// Built once on the first call and then shared. Keep the entries in Spot order, each with the grid
// index equal to its position; the yaw grows by 45 degrees per entry.
const std::array<SpotLayout, 8>& SpotLayouts() {
    static const std::array<SpotLayout, 8> layouts = {{
        {Spot::No01, GridPosition(0), 0.0f, Color(0.78f, 0.86f, 1.0f), Color(0.42f, 0.45f, 0.50f), Color(0.25f, 0.26f, 0.28f)},
        {Spot::No02, GridPosition(1), 45.0f, Color(0.55f, 0.92f, 0.86f), Color(0.32f, 0.40f, 0.40f), Color(0.20f, 0.24f, 0.24f)},
        {Spot::No03, GridPosition(2), 90.0f, Color(1.0f, 0.80f, 0.55f), Color(0.55f, 0.47f, 0.38f), Color(0.36f, 0.28f, 0.22f)},
        {Spot::No04, GridPosition(3), 135.0f, Color(1.0f, 0.62f, 0.35f), Color(0.45f, 0.38f, 0.32f), Color(0.22f, 0.20f, 0.18f)},
        {Spot::No05, GridPosition(4), 180.0f, Color(0.60f, 1.0f, 0.90f), Color(0.28f, 0.33f, 0.36f), Color(0.16f, 0.18f, 0.20f)},
        {Spot::No06, GridPosition(5), 225.0f, Color(0.60f, 1.0f, 0.50f), Color(0.30f, 0.36f, 0.30f), Color(0.18f, 0.21f, 0.18f)},
        {Spot::No07, GridPosition(6), 270.0f, Color(1.0f, 0.90f, 0.62f), Color(0.50f, 0.44f, 0.36f), Color(0.30f, 0.24f, 0.18f)},
        {Spot::No08, GridPosition(7), 315.0f, Color(1.0f, 0.38f, 0.32f), Color(0.36f, 0.32f, 0.32f), Color(0.20f, 0.18f, 0.18f)},
    }};
    return layouts;
}

engine::GameObject* BuildRoom(const SpotLayout& layout) {
    const std::string suffix = SpotSuffix(layout.spot);
    engine::GameObject* room = MakeNode(nullptr, "Room_" + suffix, layout.position, layout.yawDeg);
    engine::Transform* t = room->transform();
    const float w = kRoomHalfWidth * 2.0f;
    const float h = kRoomHeight;
    constexpr float kThick = 0.1f;
    // The box is centred half its thickness below zero, so its top face lies exactly at y = 0,
    // where the marker stands. The ceiling is raised the same way to leave the full height clear.
    MakeBox(t, "Floor_" + suffix, Vector3(0, -kThick * 0.5f, 0), Vector3(w, kThick, w), layout.floor);
    MakeBox(t, "Ceiling_" + suffix, Vector3(0, h + kThick * 0.5f, 0), Vector3(w, kThick, w), layout.wall);
    // Walls are centred on the half width, so their inner faces are at 3.5 - 0.05 = 3.45 m. The
    // skirting below, centred at 3.44 and 0.02 thick, just meets the front one.
    MakeBox(t, "WallFront_" + suffix, Vector3(0, h * 0.5f, kRoomHalfWidth), Vector3(w, h, kThick), layout.wall);
    MakeBox(t, "WallBack_" + suffix, Vector3(0, h * 0.5f, -kRoomHalfWidth), Vector3(w, h, kThick), layout.wall);
    MakeBox(t, "WallLeft_" + suffix, Vector3(-kRoomHalfWidth, h * 0.5f, 0), Vector3(kThick, h, w), layout.wall);
    MakeBox(t, "WallRight_" + suffix, Vector3(kRoomHalfWidth, h * 0.5f, 0), Vector3(kThick, h, w), layout.wall);
    // A darker skirting line, so floor and walls read apart in flat light.
    MakeBox(t, "Skirting_" + suffix, Vector3(0, 0.08f, kRoomHalfWidth - 0.06f), Vector3(w, 0.16f, 0.02f),
            Color(layout.wall.r * 0.5f, layout.wall.g * 0.5f, layout.wall.b * 0.5f));
    // StageMood takes the first child whose name starts with "Light_" as the main light.
    // "FillLight_" and "LightFitting_" do not match that prefix, so keep these names as they are.
    MakePointLight(t, "Light_" + suffix, Vector3(0, h - 0.3f, 0.5f), layout.light, 1.2f, 7.0f);
    MakePointLight(t, "FillLight_" + suffix, Vector3(0, 1.2f, -2.5f), Color(0.9f, 0.9f, 1.0f), 0.35f, 5.0f);
    MakeBox(t, "LightFitting_" + suffix, Vector3(0, h - 0.05f, 0.5f), Vector3(0.8f, 0.06f, 0.3f), Color::White(),
            layout.light);
    return room;
}

}  // namespace Quenhollow::content::stage
