#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>

#include "engine/ui/Canvas.h"

namespace engine {

Vector4 RectTransform::RectIn(const Vector4& p) const {
    const float minX = p.x + p.z * anchorMin.x;
    const float minY = p.y + p.w * anchorMin.y;
    const float maxX = p.x + p.z * anchorMax.x;
    const float maxY = p.y + p.w * anchorMax.y;
    const float w = (maxX - minX + sizeDelta.x) * localScale.x;
    const float h = (maxY - minY + sizeDelta.y) * localScale.y;
    const float anchorX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float anchorY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return Vector4(anchorX - w * pivot.x, anchorY - h * pivot.y, w, h);
}

Vector4 RectTransform::WorldRect() const {
    auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    const Vector2 canvas = Canvas::LogicalSize();
    const Vector4 p = parentRect != nullptr ? parentRect->WorldRect() : Vector4(0, 0, canvas.x, canvas.y);
    return RectIn(p);
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), std::make_unique<RectTransform>(), parent);
}

}  // namespace engine
