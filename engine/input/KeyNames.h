#pragma once
#include <span>
#include <string_view>

namespace engine {

// The keys the game can be given, by the names Input::GetKey, the window backend and scripts use.
// They are the window library's own names of those keys, each one word, so that a script line can
// hold it; the backend passes no other key on.
class KeyNames {
public:
    KeyNames() = delete;

    static std::span<const std::string_view> All();
    static bool Contains(std::string_view name);
};

}  // namespace engine
