#pragma once

#include "Canvas.h"

#include <initializer_list>
#include <string_view>

// The shared palette and the few drawing habits every picture uses, so that the
// 22 dialog pictures look like one set.
namespace picture_gen::style {

inline constexpr int kPictureSize = 256;

inline constexpr Rgba kTile{27, 33, 41};
inline constexpr Rgba kTileEdge{52, 62, 76};
inline constexpr Rgba kShadow{0, 0, 0, 90};

inline constexpr Rgba kSteel{140, 152, 164};
inline constexpr Rgba kSteelDark{88, 99, 112};
inline constexpr Rgba kSteelLight{196, 205, 214};
inline constexpr Rgba kIron{62, 68, 78};
inline constexpr Rgba kBrass{206, 166, 72};
inline constexpr Rgba kBrassDark{142, 108, 40};
inline constexpr Rgba kRed{200, 66, 58};
inline constexpr Rgba kRedDark{132, 38, 34};
inline constexpr Rgba kAmber{240, 180, 41};
inline constexpr Rgba kGreen{84, 186, 102};
inline constexpr Rgba kBlue{61, 139, 217};
inline constexpr Rgba kScreen{16, 40, 63};
inline constexpr Rgba kPaper{232, 223, 200};
inline constexpr Rgba kInk{58, 63, 71};
inline constexpr Rgba kWood{128, 86, 52};
inline constexpr Rgba kWoodDark{90, 58, 34};
inline constexpr Rgba kCeramic{237, 234, 226};
inline constexpr Rgba kSteam{226, 234, 240, 120};
inline constexpr Rgba kBlack{20, 20, 24};

// The dark rounded tile behind every icon; its corners stay transparent.
void DrawTile(Canvas& canvas);

// Grey bars that stand for lines of printed text.
void DrawTextBars(Canvas& canvas, float left, float top, std::initializer_list<float> widths, float lineHeight,
                  float barHeight, Rgba color);

// Seven-segment digits ('0'..'9', '-' and ' '), each `height` tall and 0.55 * height wide.
void DrawDigits(Canvas& canvas, std::string_view digits, float left, float top, float height, float stroke,
                Rgba color);

}  // namespace picture_gen::style
