/*
 * Keeps a fixed table of key names and answers lookups by linear search.
 */
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The size must match the list: spare slots would be empty names, which Contains would then
// accept.
constexpr std::array<std::string_view, 58> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Left", "Right", "Up", "Down",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

}  // namespace

std::span<const std::string_view> KeyNames::All() { return kNames; }

// Matching is exact and case-sensitive: "Space" is found, "space" is not.
bool KeyNames::Contains(std::string_view name) { return std::find(kNames.begin(), kNames.end(), name) != kNames.end(); }

}  // namespace engine
