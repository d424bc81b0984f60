#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Quenhollow::content {

// The frame every dialog template shares: a full-screen canvas root named after the dialog class,
// a dim blocker that catches every touch behind the dialog, and a centred, edged window panel.
struct DialogWindow {
    engine::GameObject* root = nullptr;
    engine::Transform* window = nullptr;  // parent of the dialog's contents, origin at its centre
};

inline constexpr int kDialogSortingOrder = 10;

DialogWindow MakeDialogWindow(const std::string& rootName, engine::Vector2 windowSize);

}  // namespace Quenhollow::content
