#pragma once
#include "engine/ui/PointerEvents.h"

namespace Quenhollow {

// A developer's trial: logs "ドラッグね" for every drag event that the interface sends its object.
class PointerTest : public engine::PointerTarget {
public:
    void OnDrag(const engine::PointerEventData& eventData) override;
};

}  // namespace Quenhollow
