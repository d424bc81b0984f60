#pragma once
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Where a mouse would go to press the object named NAME, as the scripts' pointer verbs find it:
//   - an interface element: the centre of its whole rectangle (an empty rectangle has no place);
//   - a scene object: its collider's centre seen from the main camera when that point hits it,
//     else the first point of a 5x5 grid over its visible screen box that does.
// Of several active objects of that name, the one the pointer meets first (the dialog on top).
struct PointerPlace {
    GameObject* target = nullptr;  // null: no active object of that name
    std::optional<Vector2> point;  // screen pixels; none: the object is not on screen
    GameObject* landed = nullptr;  // what the hit test takes at the point (null: nothing)

    // The point reaches the target itself or one of its children.
    bool Lands() const;
    static PointerPlace Find(const std::string& name);
    // The screen point of a world position's view, as the camera shows it; none when it is behind
    // the camera or off the screen.
    static std::optional<Vector2> OnScreen(const Vector3& world);
    // The world point a view turns to: the centre of the object's collider (of the first one in its
    // hierarchy), else its origin.
    static Vector3 CentreOf(const GameObject& go);
};

}  // namespace engine
