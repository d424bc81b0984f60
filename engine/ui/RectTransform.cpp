/*
 * Works out where an interface element lies on the canvas. Placement climbs to the topmost
 * RectTransform, and PlacementIn then composes each level on the way back down, keeping the layout
 * unscaled while scale and offset build up beside it. Nothing is stored, so each query walks the
 * chain again.
 */
#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>

#include "engine/ui/Canvas.h"

namespace engine {

Vector4 RectTransform::LayoutIn(const Vector4& p) const {
    const float minX = p.x + p.z * anchorMin.x;
    const float minY = p.y + p.w * anchorMin.y;
    const float maxX = p.x + p.z * anchorMax.x;
    const float maxY = p.y + p.w * anchorMax.y;
    // sizeDelta adds to the span between the anchors: with both at 0.5 the width is sizeDelta.x
    // itself; with 0 and 1 in a 1920 wide parent, -100 gives 1820.
    const float w = maxX - minX + sizeDelta.x;
    const float h = maxY - minY + sizeDelta.y;
    const float anchorX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float anchorY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return Vector4(anchorX - w * pivot.x, anchorY - h * pivot.y, w, h);
}

Vector4 RectTransform::RectIn(const Vector4& p) const {
    UiPlacement parent;
    parent.layout = p;
    return PlacementIn(parent).Rect();
}

UiPlacement RectTransform::PlacementIn(const UiPlacement& parent) const {
    UiPlacement out;
    out.layout = LayoutIn(parent.layout);
    // Own scale about the pivot: q = pivotPoint + s * (q - pivotPoint), then the parent's mapping.
    const Vector2 s(localScale.x, localScale.y);
    const Vector2 pivotPoint(out.layout.x + out.layout.z * pivot.x, out.layout.y + out.layout.w * pivot.y);
    out.scale = parent.scale * s;
    // Keeps the pivot still: under an unscaled parent, pivot 100 and scale 0.5 give offset 50, and
    // 50 + 0.5 * 100 is 100 again.
    out.offset = parent.offset + parent.scale * pivotPoint * (Vector2(1.0f) - s);
    return out;
}

UiPlacement RectTransform::Placement() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        return PlacementIn(parentRect->Placement());
    }
    const Vector2 canvas = Canvas::LogicalSize();
    UiPlacement root;
    root.layout = Vector4(0, 0, canvas.x, canvas.y);
    return PlacementIn(root);
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), std::make_unique<RectTransform>(), parent);
}

}  // namespace engine
