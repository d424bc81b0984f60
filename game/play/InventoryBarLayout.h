#pragma once
#include "engine/core/Component.h"

namespace Quenhollow {

// Lines the inventory bar's icons up from left to right in child order. It lays them out again
// only when the number of children has changed, so a steady bar costs one comparison a frame.
class InventoryBarLayout : public engine::Component {
public:
    // Set by the scene
    float padding = 12.0f;  // canvas units before the first icon
    float spacing = 12.0f;  // canvas units between icons

    // Places every child now, whatever the count.
    void Arrange();

protected:
    void LateUpdate() override;

private:
    int arrangedCount_ = -1;
};

}  // namespace Quenhollow
