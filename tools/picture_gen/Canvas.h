#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace picture_gen {

// A straight (not premultiplied) 8-bit colour.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// An RGBA picture that flat-shaded shapes are painted onto, back to front.
// Pixel (x, y) covers the square [x, x+1) x [y, y+1); every shape is sampled
// 4x4 times per pixel so that edges come out smooth.
class Canvas {
public:
    Canvas(int width, int height);  // fully transparent

    int Width() const { return width_; }
    int Height() const { return height_; }

    void FillRect(float left, float top, float right, float bottom, Rgba color);
    void FillRoundRect(float left, float top, float right, float bottom, float radius, Rgba color);
    void FillCircle(Point centre, float radius, Rgba color);
    void FillRing(Point centre, float outerRadius, float innerRadius, Rgba color);
    void FillEllipse(Point centre, float radiusX, float radiusY, Rgba color);
    // Even-odd rule, so a polygon may be concave.
    void FillPolygon(std::span<const Point> points, Rgba color);
    // A thick segment with round ends.
    void DrawLine(Point from, Point to, float width, Rgba color);

    Rgba PixelAt(int x, int y) const;
    // Row-major RGBA, 4 bytes per pixel, top row first.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    template <typename Inside>
    void Cover(float left, float top, float right, float bottom, const Inside& inside, Rgba color);
    void Blend(int x, int y, Rgba color, float coverage);

    int width_;
    int height_;
    std::vector<float> premultiplied_;  // r, g, b, a per pixel, 0..1
};

// The corners of a w x h rectangle centred on `centre`, turned by `degrees` (clockwise on screen).
std::vector<Point> RotatedRect(Point centre, float w, float h, float degrees);

}  // namespace picture_gen
