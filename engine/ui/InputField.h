#pragma once
#include <string>

#include "engine/ui/PointerEvents.h"

namespace engine {

// A text entry field. The game only sets and reads its text (the digits come from key buttons).
class InputField final : public PointerTarget {
public:
    std::string text;
    int characterLimit = 0;  // 0: no limit
};

}  // namespace engine
