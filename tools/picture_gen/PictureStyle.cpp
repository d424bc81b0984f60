/*
 * Provides the drawing steps the pictures share: the background tile, bars in place of text, and
 * seven-segment digits. Digits are turned into a bit mask first, and each set bit then selects one
 * line to stroke.
 */
#include "PictureStyle.h"

#include <array>
#include <stdexcept>
#include <string>

namespace picture_gen::style {

namespace {

// Segment bits: a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle.
std::uint8_t SegmentsOf(char digit) {
    // Bit 0 is segment a and bit 6 is g, so '7' (0b0000111) lights a, b and c.
    switch (digit) {
    case '0': return 0b0111111;
    case '1': return 0b0000110;
    case '2': return 0b1011011;
    case '3': return 0b1001111;
    case '4': return 0b1100110;
    case '5': return 0b1101101;
    case '6': return 0b1111101;
    case '7': return 0b0000111;
    case '8': return 0b1111111;
    case '9': return 0b1101111;
    case '-': return 0b1000000;
    case ' ': return 0;
    default: throw std::invalid_argument(std::string("DrawDigits: no segments for '") + digit + "'");
    }
}

}  // namespace

void DrawTile(Canvas& canvas) {
    const auto size = static_cast<float>(kPictureSize);
    canvas.FillRoundRect(0, 0, size, size, 30, kTileEdge);
    // An inset of 4 with the radius cut from 30 to 26 keeps the border equally wide round the
    // corners.
    canvas.FillRoundRect(4, 4, size - 4, size - 4, 26, kTile);
}

void DrawTextBars(Canvas& canvas, float left, float top, std::initializer_list<float> widths, float lineHeight,
                  float barHeight, Rgba color) {
    float y = top;
    for (float width : widths) {
        canvas.FillRoundRect(left, y, left + width, y + barHeight, barHeight / 2, color);
        y += lineHeight;
    }
}

void DrawDigits(Canvas& canvas, std::string_view digits, float left, float top, float height, float stroke,
                Rgba color) {
    const float width = height * 0.55f;
    // The step adds a gap of a quarter height: at height 40 a digit is 22 wide and the next starts
    // 32 further on.
    const float advance = width + height * 0.25f;
    const float inset = stroke / 2;
    for (char digit : digits) {
        // An unsupported character throws here, after the digits before it have been painted. A
        // blank gives 0, so it draws nothing but still advances.
        const std::uint8_t on = SegmentsOf(digit);
        const float l = left + inset;
        const float r = left + width - inset;
        const float t = top + inset;
        const float m = top + height / 2;
        const float b = top + height - inset;
        // The order must match the bits of SegmentsOf, a to g, because the index is used as the
        // bit number.
        const std::array<std::pair<Point, Point>, 7> segments{{
            {{l, t}, {r, t}},
            {{r, t}, {r, m}},
            {{r, m}, {r, b}},
            {{l, b}, {r, b}},
            {{l, m}, {l, b}},
            {{l, t}, {l, m}},
            {{l, m}, {r, m}},
        }};
        for (std::size_t i = 0; i < segments.size(); ++i) {
            if ((on >> i) & 1u) {
                canvas.DrawLine(segments[i].first, segments[i].second, stroke, color);
            }
        }
        left += advance;
    }
}

}  // namespace picture_gen::style
