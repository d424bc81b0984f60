/*
 * Keeps the icons in a row by comparing the child count after each frame's updates.
 */
#include "game/play/InventoryBarLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quenhollow {

void InventoryBarLayout::LateUpdate() {
    // The count starts at -1, so the first call lays the bar out even when it is empty.
    if (transform()->childCount() != arrangedCount_) Arrange();
}

void InventoryBarLayout::Arrange() {
    arrangedCount_ = transform()->childCount();
    float x = padding;
    for (engine::Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        if (rect == nullptr) continue;
        // Left-aligned, centred on the bar's height.
        rect->anchorMin = engine::Vector2(0.0f, 0.5f);
        rect->anchorMax = engine::Vector2(0.0f, 0.5f);
        rect->pivot = engine::Vector2(0.0f, 0.5f);
        rect->anchoredPosition = engine::Vector2(x, 0.0f);
        // With the default gaps, icons 80 wide start at 12, 104 and 196.
        x += rect->sizeDelta.x + spacing;
    }
}

}  // namespace Quenhollow
