/*
 * Paints flat-coloured shapes into a float buffer of premultiplied colour and reads it back as
 * straight 8-bit RGBA. The shape methods come down to a bounding box and an inside test, which
 * Cover runs on a grid of sample points in each pixel of the box. The share of points that hit
 * goes to Blend as coverage, and Blend lays the colour over what is already there, so the order of
 * calls decides what ends up on top. PixelAt undoes the premultiplying, and ToRgba8 goes through
 * it for the whole picture.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picture_gen {

namespace {

constexpr int kSamplesPerAxis = 4;
// With 16 samples a hit is worth 0.0625, so a pixel whose samples all hit gets a coverage of
// exactly 1.
constexpr float kSampleWeight = 1.0f / (kSamplesPerAxis * kSamplesPerAxis);

float DistanceToSegmentSquared(Point p, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    float t = 0.0f;
    if (lengthSquared > 0.0f) {
        // t is the place of the nearest point along the segment, 0 at a and 1 at b. For a = (0,0),
        // b = (10,0), p = (13,4) the raw 1.3 is clamped to 1 and the result is 9 + 16 = 25. The
        // clamp is what rounds the ends of a line; a segment of zero length keeps t = 0 and
        // becomes a dot.
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0f, 1.0f);
    }
    const float ex = p.x - (a.x + t * dx);
    const float ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height) {
    // Checked before the buffer is sized, since a negative int cast to size_t would ask for a huge
    // one.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Canvas: width and height must be positive");
    }
    premultiplied_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f);
}

template <typename Inside>
void Canvas::Cover(float left, float top, float right, float bottom, const Inside& inside, Rgba color) {
    // The box is widened to whole pixels and cut to the canvas: 2.3 to 5.1 covers columns 2 to 5.
    // A shape wholly outside leaves the loops empty. Points beyond the box are never tested, so
    // callers must pass one that encloses their shape.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    // Samples sit at the centres of the sub-cells, at 0.125, 0.375, 0.625 and
                    // 0.875 of the pixel on both axes.
                    const Point sample{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamplesPerAxis,
                                       static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamplesPerAxis};
                    if (inside(sample)) {
                        ++hits;
                    }
                }
            }
            if (hits > 0) {
                Blend(x, y, color, static_cast<float>(hits) * kSampleWeight);
            }
        }
    }
}

// Does no bounds check and relies on Cover having cut x and y to the canvas. Opaque red at
// coverage 0.5 on a transparent pixel stores r = 0.5 and a = 0.5, which PixelAt returns as r =
// 255, a = 128.
void Canvas::Blend(int x, int y, Rgba color, float coverage) {
    float* pixel = &premultiplied_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)) * 4];
    const float alpha = static_cast<float>(color.a) / 255.0f * coverage;
    const float keep = 1.0f - alpha;
    pixel[0] = static_cast<float>(color.r) / 255.0f * alpha + pixel[0] * keep;
    pixel[1] = static_cast<float>(color.g) / 255.0f * alpha + pixel[1] * keep;
    pixel[2] = static_cast<float>(color.b) / 255.0f * alpha + pixel[2] * keep;
    pixel[3] = alpha + pixel[3] * keep;
}

void Canvas::FillRect(float left, float top, float right, float bottom, Rgba color) {
    // Right and bottom edges are excluded, so two rectangles that share an edge never both claim
    // the same sample.
    Cover(left, top, right, bottom,
          [&](Point p) { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }, color);
}

void Canvas::FillRoundRect(float left, float top, float right, float bottom, float radius, Rgba color) {
    // Limited to half the shorter side so that the inner box below cannot turn inside out: a 10 x
    // 4 rectangle with radius 5 gets radius 2.
    radius = std::clamp(radius, 0.0f, std::min(right - left, bottom - top) / 2.0f);
    const float innerLeft = left + radius;
    const float innerRight = right - radius;
    const float innerTop = top + radius;
    const float innerBottom = bottom - radius;
    Cover(left, top, right, bottom,
          [&](Point p) {
              // The offset from the inner box is zero along an axis where the point lies within
              // it, so the radius rounds just the corners.
              const float dx = p.x - std::clamp(p.x, innerLeft, innerRight);
              const float dy = p.y - std::clamp(p.y, innerTop, innerBottom);
              return dx * dx + dy * dy <= radius * radius && p.x >= left && p.x < right && p.y >= top &&
                     p.y < bottom;
          },
          color);
}

void Canvas::FillCircle(Point centre, float radius, Rgba color) {
    FillEllipse(centre, radius, radius, color);
}

void Canvas::FillRing(Point centre, float outerRadius, float innerRadius, Rgba color) {
    const float outerSquared = outerRadius * outerRadius;
    const float innerSquared = innerRadius * innerRadius;
    Cover(centre.x - outerRadius, centre.y - outerRadius, centre.x + outerRadius, centre.y + outerRadius,
          [&](Point p) {
              const float dx = p.x - centre.x;
              const float dy = p.y - centre.y;
              const float d = dx * dx + dy * dy;
              return d <= outerSquared && d >= innerSquared;
          },
          color);
}

void Canvas::FillEllipse(Point centre, float radiusX, float radiusY, Rgba color) {
    // Also keeps the inside test from dividing by zero. FillCircle gets the same rule by coming
    // through here.
    if (radiusX <= 0.0f || radiusY <= 0.0f) {
        return;
    }
    Cover(centre.x - radiusX, centre.y - radiusY, centre.x + radiusX, centre.y + radiusY,
          [&](Point p) {
              const float dx = (p.x - centre.x) / radiusX;
              const float dy = (p.y - centre.y) / radiusY;
              return dx * dx + dy * dy <= 1.0f;
          },
          color);
}

void Canvas::FillPolygon(std::span<const Point> points, Rgba color) {
    // Besides having no area, an empty span would break points[0] and points.size() - 1 below.
    if (points.size() < 3) {
        return;
    }
    float left = points[0].x;
    float right = points[0].x;
    float top = points[0].y;
    float bottom = points[0].y;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Cover(left, top, right, bottom,
          [&](Point p) {
              bool inside = false;
              // j trails i and starts at the last point, so the closing edge is included and
              // callers need not repeat the first point.
              for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                  const Point& a = points[i];
                  const Point& b = points[j];
                  // Counts the edges crossed by a ray going right from p; an odd number means
                  // inside. The strict comparison on one side counts a vertex between a rising and
                  // a falling edge consistently, and it skips horizontal edges, so b.y - a.y is
                  // never zero in the division.
                  if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                      inside = !inside;
                  }
              }
              return inside;
          },
          color);
}

void Canvas::DrawLine(Point from, Point to, float width, Rgba color) {
    const float half = width / 2.0f;
    const float halfSquared = half * half;
    Cover(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::max(from.x, to.x) + half,
          std::max(from.y, to.y) + half,
          [&](Point p) { return DistanceToSegmentSquared(p, from, to) <= halfSquared; }, color);
}

Rgba Canvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Canvas::PixelAt: pixel outside the picture");
    }
    const float* pixel = &premultiplied_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                          static_cast<std::size_t>(x)) * 4];
    const auto toByte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    const float alpha = pixel[3];
    // A pixel with no alpha has no colour to recover, and the division below would be by zero.
    if (alpha <= 0.0f) {
        return Rgba{0, 0, 0, 0};
    }
    return Rgba{toByte(pixel[0] / alpha), toByte(pixel[1] / alpha), toByte(pixel[2] / alpha), toByte(alpha)};
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba c = PixelAt(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return bytes;
}

std::vector<Point> RotatedRect(Point centre, float w, float h, float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float hw = w / 2.0f;
    const float hh = h / 2.0f;
    std::vector<Point> corners;
    for (const Point& local : {Point{-hw, -hh}, Point{hw, -hh}, Point{hw, hh}, Point{-hw, hh}}) {
        // With y pointing down, a positive angle turns clockwise: at 90 degrees the top-left
        // corner (-hw, -hh) moves to (hh, -hw). The corners follow one another round the outline,
        // as FillPolygon needs.
        corners.push_back(Point{centre.x + local.x * c - local.y * s, centre.y + local.x * s + local.y * c});
    }
    return corners;
}

}  // namespace picture_gen
