#include "engine/input/Input.h"

namespace engine {

std::unordered_set<std::string>& Input::KeysHeld() {
    static std::unordered_set<std::string> keys;
    return keys;
}

std::unordered_set<std::string>& Input::KeysDown() {
    static std::unordered_set<std::string> keys;
    return keys;
}

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return mouseX_;
    if (name == "Mouse Y") return mouseY_;
    if (name == "Mouse ScrollWheel") return wheel_;
    return 0.0f;
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && held_[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && down_[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && up_[b]; }

bool Input::GetKeyDown(std::string_view key) { return !KeysDown().empty() && KeysDown().count(std::string(key)) != 0; }
bool Input::GetKey(std::string_view key) { return !KeysHeld().empty() && KeysHeld().count(std::string(key)) != 0; }

void Input::BeginFrame() {
    mouseX_ = mouseY_ = wheel_ = 0.0f;
    for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
    if (!KeysDown().empty()) KeysDown().clear();
}

void Input::AddAxis(std::string_view name, float value) {
    if (name == "Mouse X") mouseX_ += value;
    else if (name == "Mouse Y") mouseY_ += value;
    else if (name == "Mouse ScrollWheel") wheel_ += value;
}

void Input::SetMouseButton(int b, bool down) {
    if (b < 0 || b >= 3 || held_[b] == down) return;
    held_[b] = down;
    (down ? down_ : up_)[b] = true;
}

void Input::SetKey(std::string_view key, bool down) {
    std::string k(key);
    if (down) {
        if (KeysHeld().insert(k).second) KeysDown().insert(k);
    } else {
        KeysHeld().erase(k);
    }
}

void Input::Reset() {
    BeginFrame();
    for (int b = 0; b < 3; ++b) held_[b] = false;
    KeysHeld().clear();
    mousePosition_ = Vector2(0.0f);
}

}  // namespace engine
