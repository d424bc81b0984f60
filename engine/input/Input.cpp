/*
 * Reads and writes the current runtime's input state. BeginFrame has to run before the frame's
 * injection calls, since it would wipe axes and presses injected earlier; held buttons and keys
 * carry over until released.
 */
#include "engine/input/Input.h"

namespace engine {

float Input::GetAxis(std::string_view name) {
    const InputState& s = InputState::Current();
    if (name == "Mouse X") return s.mouseX;
    if (name == "Mouse Y") return s.mouseY;
    if (name == "Mouse ScrollWheel") return s.wheel;
    return 0.0f;
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && InputState::Current().held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && InputState::Current().down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && InputState::Current().up[b]; }

bool Input::GetKeyDown(std::string_view key) {
    const auto& keys = InputState::Current().keysDown;
    // The empty check spares building a string for the lookup on frames without key presses.
    return !keys.empty() && keys.count(std::string(key)) != 0;
}

bool Input::GetKey(std::string_view key) {
    const auto& keys = InputState::Current().keysHeld;
    return !keys.empty() && keys.count(std::string(key)) != 0;
}

void Input::BeginFrame() {
    InputState& s = InputState::Current();
    s.mouseX = s.mouseY = s.wheel = 0.0f;
    for (int b = 0; b < 3; ++b) s.down[b] = s.up[b] = false;
    if (!s.keysDown.empty()) s.keysDown.clear();
}

void Input::AddAxis(std::string_view name, float value) {
    InputState& s = InputState::Current();
    if (name == "Mouse X") s.mouseX += value;
    else if (name == "Mouse Y") s.mouseY += value;
    else if (name == "Mouse ScrollWheel") s.wheel += value;
}

void Input::SetMouseButton(int b, bool down) {
    InputState& s = InputState::Current();
    // Repeating the current state is ignored, so a button reported down twice counts as one press.
    // A press and release within one frame leave both down and up set, with held false.
    if (b < 0 || b >= 3 || s.held[b] == down) return;
    s.held[b] = down;
    (down ? s.down : s.up)[b] = true;
}

void Input::SetKey(std::string_view key, bool down) {
    InputState& s = InputState::Current();
    std::string k(key);
    if (down) {
        // Only a key that was not already held counts as newly down, so repeated down reports do
        // not retrigger GetKeyDown.
        if (s.keysHeld.insert(k).second) s.keysDown.insert(k);
    } else {
        // keysDown is left alone, so a key tapped and released within one frame is still seen by
        // GetKeyDown.
        s.keysHeld.erase(k);
    }
}

}  // namespace engine
