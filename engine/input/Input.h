#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/math/Vector.h"

namespace engine {

// What the player does this frame: axes, the mouse buttons, keys, the pointer. Backends, the script
// runner and tests write it through the injection calls; game code reads it. Per-frame values
// (axes, presses, releases, key downs) are cleared at the start of every frame.
class Input {
public:
    // "Mouse X", "Mouse Y", "Mouse ScrollWheel"; 0 for any other name.
    static float GetAxis(std::string_view name);
    static bool GetMouseButton(int button);      // held this frame
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    // Pointer position in screen pixels, origin at the lower left.
    static Vector2 mousePosition() { return mousePosition_; }

    // --- injection ---
    static void BeginFrame();
    static void AddAxis(std::string_view name, float value);  // accumulates within the frame
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 position) { mousePosition_ = position; }
    static void SetKey(std::string_view key, bool down);
    static void Reset();

private:
    static inline float mouseX_ = 0, mouseY_ = 0, wheel_ = 0;
    static inline bool held_[3] = {false, false, false};
    static inline bool down_[3] = {false, false, false};
    static inline bool up_[3] = {false, false, false};
    static inline Vector2 mousePosition_ = Vector2(0.0f);
    static std::unordered_set<std::string>& KeysHeld();
    static std::unordered_set<std::string>& KeysDown();
};

}  // namespace engine
