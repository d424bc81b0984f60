#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Quenhollow {

// Spins its object at a constant speed about its own axes.
class fanRotate : public engine::Component {
public:
    // Set by the scene
    engine::Vector3 rotationSpeed = engine::Vector3(0.0f);  // degrees per second about x, y, z

protected:
    void Update() override;
};

}  // namespace Quenhollow
