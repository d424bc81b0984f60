#pragma once
#include <functional>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Quenhollow {

// What the five touchable kinds share: presses on their object, the touch gate, the outline layer.

// Presses on one object within this window count once.
inline constexpr int kTouchThrottleMs = 500;

// Gives the owner's object a pointer trigger and runs handler for each press that passes a
// throttle-first filter of kTouchThrottleMs. The subscription ends with the owner. A failing
// handler is logged; later presses are handled again.
void SubscribeTouches(engine::Component* owner, std::function<void()> handler);

// The game manager's touch gate, asked with the touched object's own origin.
bool TouchAllowed(const engine::Component& touched);

// Puts the object and every active object below it on the outline layer (on) or the default
// layer (off). Objects that are inactive now keep their layer.
void SetOutlineLayer(engine::GameObject* root, bool on);

}  // namespace Quenhollow
