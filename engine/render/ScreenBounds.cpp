#include "engine/render/ScreenBounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

ScreenBounds::ScreenBounds(const glm::mat4& viewProjection, int width, int height)
    : viewProjection_(viewProjection), width_(width), height_(height) {}

void ScreenBounds::AddUnitBox(const glm::mat4& model) {
    const glm::mat4 toClip = viewProjection_ * model;
    std::array<glm::vec4, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[static_cast<size_t>(i)] =
            toClip * glm::vec4((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
    Extent extent{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // In front of the near plane: z >= -w (the projection maps depth to -1..1).
    const auto inFront = [](const glm::vec4& c) { return c.z + c.w; };
    for (const glm::vec4& c : corners)
        if (inFront(c) >= 0.0f) extent.Add(c);
    // Where an edge crosses the near plane, the box's visible part ends: that point counts too.
    for (int a = 0; a < 8; ++a) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            const int b = a | bit;
            if (b == a) continue;
            const glm::vec4& p = corners[static_cast<size_t>(a)];
            const glm::vec4& q = corners[static_cast<size_t>(b)];
            const float dp = inFront(p), dq = inFront(q);
            if ((dp >= 0.0f) == (dq >= 0.0f)) continue;
            extent.Add(p + (q - p) * (dp / (dp - dq)));
        }
    }
    if (extent.minX > extent.maxX || extent.minY > extent.maxY) return;  // all of it behind the camera
    // Each box is cut to the view on its own, so one out of sight cannot stretch another's.
    const auto toPixels = [](float ndc, int size) {
        return (std::clamp(ndc, -1.0f, 1.0f) * 0.5f + 0.5f) * static_cast<float>(size);
    };
    const int x0 = static_cast<int>(std::floor(toPixels(extent.minX, width_)));
    const int y0 = static_cast<int>(std::floor(toPixels(extent.minY, height_)));
    const int x1 = static_cast<int>(std::ceil(toPixels(extent.maxX, width_)));
    const int y1 = static_cast<int>(std::ceil(toPixels(extent.maxY, height_)));
    const PixelRect box = PixelRect{x0, y0, x1 - x0, y1 - y0}.ClippedTo(width_, height_);
    if (box.empty()) return;
    if (rect_.empty()) {
        rect_ = box;
        return;
    }
    const int left = std::min(rect_.x, box.x), bottom = std::min(rect_.y, box.y);
    const int right = std::max(rect_.x + rect_.width, box.x + box.width);
    const int top = std::max(rect_.y + rect_.height, box.y + box.height);
    rect_ = PixelRect{left, bottom, right - left, top - bottom};
}

void ScreenBounds::Extent::Add(const glm::vec4& clip) {
    // On or beyond the near plane w is at least the near distance: the division is safe.
    if (!(clip.w > 0.0f)) return;
    const float x = clip.x / clip.w, y = clip.y / clip.w;
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

}  // namespace engine
