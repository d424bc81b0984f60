#pragma once
#include <algorithm>

namespace engine {

// A rectangle of whole pixels in a target, from the lower left (x, y), width by height. A width
// or height of 0 or less holds no pixel.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    // Larger by `by` pixels on every side (an empty rectangle stays empty).
    PixelRect Grown(int by) const { return empty() ? *this : PixelRect{x - by, y - by, width + 2 * by, height + 2 * by}; }
    // Scaled by `factor` (a rectangle of a smaller target, in the pixels of a larger one).
    PixelRect Scaled(int factor) const { return PixelRect{x * factor, y * factor, width * factor, height * factor}; }
    // What of it lies inside a target of targetWidth x targetHeight.
    PixelRect ClippedTo(int targetWidth, int targetHeight) const {
        const int x0 = std::max(x, 0), y0 = std::max(y, 0);
        const int x1 = std::min(x + width, targetWidth), y1 = std::min(y + height, targetHeight);
        return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
    }
    bool Contains(const PixelRect& o) const {
        return o.x >= x && o.y >= y && o.x + o.width <= x + width && o.y + o.height <= y + height;
    }
    bool Covers(int targetWidth, int targetHeight) const { return Contains(PixelRect{0, 0, targetWidth, targetHeight}); }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
