#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class GameObject;

// Turns the pointer into pointer events: the topmost interface element under the pointer gets
// them, else the nearest scene collider on the main camera's ray. Runs once per frame after input.
// A point outside the screen is over nothing.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    static EventSystem& Current();  // the running runtime's (the runtime defines this)

    void Process();

    // Object under a screen point: an interface element or a scene object, or null.
    GameObject* HitTest(const Vector2& screenPoint) const;
    // The object that takes pointer events at a screen point (the hit one or the nearest above it
    // with an enabled pointer target), or null.
    GameObject* HandlerAt(const Vector2& screenPoint) const;
    bool IsPointerOverUI() const { return overUI_; }
    // Whether a screen point lies on the screen (only there is the pointer over anything).
    static bool OnTheScreen(const Vector2& screenPoint);

    // The enabled canvases of the active scene, the one drawn on top first (as the pointer meets
    // them), into `out` (cleared first).
    static void CanvasesTopFirst(std::vector<Canvas*>& out);

    // For unit tests that reach an object's handlers directly, past every hit test. Scripts press
    // through the pointer instead (ScriptRunner), as a mouse does.
    static void Click(GameObject* target);        // press, release and click
    static void PointerDown(GameObject* target);  // press only
    static void Hover(GameObject* target, bool entering);

private:
    GameObject* Hit(const Vector2& screenPoint, bool& overUI) const;
    GameObject* HitUI(const Vector2& screenPoint) const;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    Vector2 lastPosition_ = Vector2(0.0f);
    bool dragging_ = false;  // the held pointer has moved since the press
    bool overUI_ = false;
    // Kept between frames: the hit test runs every frame while the pointer rests on something.
    mutable std::vector<Canvas*> canvases_;
};

}  // namespace engine
