#pragma once
#include "engine/core/Component.h"

namespace Quenhollow {

// A developer's trial: logs "タッチした" for presses on its object, at most one per 500 ms.
class TouchTest : public engine::Component {
public:
    // For a scene event to call: logs "タッチした！".
    void DownTest();

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
