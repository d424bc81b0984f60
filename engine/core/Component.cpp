/*
 * Answers through the owning game object and reports enabling and destruction to the current
 * world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Changed before the world is told, so isActiveAndEnabled already gives the new answer there.
    enabled_ = on;
    World::Current().EnabledChanged(this);
}

void Component::RequestDestroy() { World::Current().QueueDestroy(this); }

}  // namespace engine
