#include "game/play/fanRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quenhollow {

void fanRotate::Update() {
    if (rotationSpeed == engine::Vector3(0.0f)) return;  // a still fan stays exactly as placed
    transform()->Rotate(rotationSpeed * engine::Time::deltaTime);
}

}  // namespace Quenhollow
