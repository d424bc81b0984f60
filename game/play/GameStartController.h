#pragma once
#include "engine/core/Component.h"

namespace Quenhollow {

// A developer's placeholder: does nothing.
class GameStartController : public engine::Component {
protected:
    void Start() override {}
    void Update() override {}
};

}  // namespace Quenhollow
