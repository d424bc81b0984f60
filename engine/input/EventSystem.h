#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Turns the pointer into pointer events: the topmost interface element under the pointer gets
// them, else the nearest scene collider on the main camera's ray. Runs once per frame after input.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    static EventSystem& Current();  // the running runtime's (the runtime defines this)

    void Process();

    // Object under a screen point: an interface element or a scene object, or null.
    GameObject* HitTest(const Vector2& screenPoint) const;
    bool IsPointerOverUI() const { return overUI_; }

    // Scripted input addresses objects directly, by name, wherever they are on screen.
    static void Click(GameObject* target);        // press, release and click
    static void PointerDown(GameObject* target);  // press only
    static void Hover(GameObject* target, bool entering);

private:
    GameObject* HitUI(const Vector2& screenPoint) const;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    Vector2 lastPosition_ = Vector2(0.0f);
    bool dragging_ = false;  // the held pointer has moved since the press
    bool overUI_ = false;
};

}  // namespace engine
