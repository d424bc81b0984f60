#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/math/Vector.h"

namespace engine {

// What the player does, as one runtime keeps it: axes, the mouse buttons, keys, the pointer.
struct InputState {
    float mouseX = 0, mouseY = 0, wheel = 0;
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    Vector2 mousePosition = Vector2(0.0f);
    std::unordered_set<std::string> keysHeld;
    std::unordered_set<std::string> keysDown;

    // The running runtime's input (the runtime defines this); throws when there is none.
    static InputState& Current();
};

// What the player does this frame: axes, the mouse buttons, keys, the pointer. Backends, the script
// runner and tests write it through the injection calls; game code reads it. Per-frame values
// (axes, presses, releases, key downs) are cleared at the start of every frame.
class Input {
public:
    // "Mouse X" and "Mouse Y" per pixel the pointer moves.
    static constexpr float kAxisPerPixel = 0.1f;

    // "Mouse X", "Mouse Y", "Mouse ScrollWheel"; 0 for any other name.
    static float GetAxis(std::string_view name);
    static bool GetMouseButton(int button);      // held this frame
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    // Pointer position in screen pixels, origin at the lower left.
    static Vector2 mousePosition() { return InputState::Current().mousePosition; }

    // --- injection ---
    static void BeginFrame();
    static void AddAxis(std::string_view name, float value);  // accumulates within the frame
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 position) { InputState::Current().mousePosition = position; }
    static void SetKey(std::string_view key, bool down);
};

}  // namespace engine
