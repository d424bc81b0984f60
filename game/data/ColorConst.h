/*
 * Turns HTML colour texts into engine colours that the whole program shares. Each is converted
 * once, during static initialisation, and is constant afterwards.
 */
#pragma once
#include <string_view>

#include "engine/math/Color.h"

namespace Quenhollow {

namespace color_const_detail {
inline engine::Color FromHtml(std::string_view html) {
    engine::Color color;
    engine::Color::TryParseHtml(html, color);
    return color;
}
}  // namespace color_const_detail

// The game's named colours, made from their HTML colour texts.
class ColorConst {
public:
    ColorConst() = delete;

    static inline const engine::Color White = color_const_detail::FromHtml("#FFFFFF");
    // Two hex digits per channel: F2, 50 and 22 are red 242, green 80 and blue 34 out of 255.
    static inline const engine::Color Orange = color_const_detail::FromHtml("#F25022");
    static inline const engine::Color Green = color_const_detail::FromHtml("#7FBA00");
    static inline const engine::Color Blue = color_const_detail::FromHtml("#00A4EF");
    static inline const engine::Color Yellow = color_const_detail::FromHtml("#FFB900");
};

}  // namespace Quenhollow
