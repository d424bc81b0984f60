/*
 * Paints a set of detail pictures, one function for each, as fixed sequences of shapes on the
 * Canvas passed in. The functions share no state and can be called in whatever order, but within
 * one the later shapes cover the earlier ones, so moving a line changes what is visible.
 * Coordinates are absolute pixels reaching to about 246 on both axes: a smaller canvas cuts the
 * picture off, and a larger one does not scale it.
 */
#include "PictureStyle.h"
#include "Pictures.h"

#include <array>
#include <cmath>
#include <string_view>

namespace picture_gen::pictures {

using namespace style;

namespace {

constexpr float kPi = 3.14159265f;

Point OnCircle(Point centre, float radius, float degreesFromTwelve) {
    // Cosine and sine start at three o'clock, so 90 degrees are taken off to start at twelve. As y
    // points down, angles grow clockwise: 0 gives the point straight above the centre, 90 the one
    // to its right.
    const float radians = (degreesFromTwelve - 90) * kPi / 180;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// The strokes are centred on the edges and so reach width / 2 beyond the box; their round ends
// close the corners.
void Outline(Canvas& canvas, float left, float top, float right, float bottom, float width, Rgba color) {
    canvas.DrawLine({left, top}, {right, top}, width, color);
    canvas.DrawLine({right, top}, {right, bottom}, width, color);
    canvas.DrawLine({right, bottom}, {left, bottom}, width, color);
    canvas.DrawLine({left, bottom}, {left, top}, width, color);
}

}  // namespace

void FloorPlan(Canvas& canvas) {
    // The shadow goes first, moved 6 right and 8 down, so that the paper leaves just its right and
    // bottom strips showing.
    canvas.FillRect(32, 40, 232, 226, kShadow);
    canvas.FillRect(26, 32, 226, 218, kPaper);
    DrawTextBars(canvas, 40, 44, {90}, 0, 6, kInk);
    // The corridor runs across the middle with four rooms above and three below.
    const Rgba line{70, 84, 110};
    Outline(canvas, 40, 62, 212, 204, 3, line);
    Outline(canvas, 40, 118, 212, 146, 3, line);
    // Three walls 43 apart split the 172 wide upper strip into four equal rooms; the two below, 57
    // apart, make three.
    for (float x : {83.0f, 126.0f, 169.0f}) {
        canvas.DrawLine({x, 62}, {x, 118}, 3, line);
    }
    for (float x : {97.0f, 154.0f}) {
        canvas.DrawLine({x, 146}, {x, 204}, 3, line);
    }
    // Doorways.
    for (float x : {56.0f, 99.0f, 142.0f, 185.0f}) {
        // A doorway is a patch of paper colour over the wall, so it has to come after the walls.
        // Its 6 pixels of height cover the 3 pixel line at y = 118, and it starts 16 to the right
        // of its room's left wall.
        canvas.FillRect(x, 115, x + 12, 121, kPaper);
    }
    for (float x : {62.0f, 120.0f, 176.0f}) {
        canvas.FillRect(x, 143, x + 12, 149, kPaper);
    }
    // The exit, circled in red.
    canvas.FillRect(208, 124, 216, 140, kGreen);
    // A ring leaves its middle unpainted, so the green exit at the same centre stays visible.
    canvas.FillRing({212, 132}, 22, 18, kRed);
}

void DutyBoard(Canvas& canvas) {
    canvas.FillRoundRect(22, 34, 234, 220, 6, kSteelDark);
    canvas.FillRect(30, 42, 226, 212, Rgba{238, 240, 236});
    canvas.FillRect(30, 42, 226, 64, kBlue);
    DrawTextBars(canvas, 40, 50, {70}, 0, 6, Rgba{230, 240, 255});
    // Rows: a name, then its hours in four-digit times.
    struct Row {
        float nameWidth;
        std::string_view from;
        std::string_view to;
    };
    // A row with an empty first time gets a name bar and no hours.
    const std::array<Row, 3> rows{{{40, "0600", "1800"}, {52, "1800", "0600"}, {30, "", ""}}};
    float y = 80;
    for (const Row& row : rows) {
        canvas.FillRoundRect(40, y + 4, 40 + row.nameWidth, y + 11, 3.5f, kInk);
        if (!row.from.empty()) {
            DrawDigits(canvas, row.from, 104, y, 15, 2.5f, kRedDark);
            canvas.DrawLine({155, y + 7.5f}, {160, y + 7.5f}, 2.5f, kInk);
            DrawDigits(canvas, row.to, 166, y, 15, 2.5f, kRedDark);
        }
        y += 36;
    }
    // Belongs to the third row: y runs 80, 116, 152, and x = 104 is where the first times start.
    // It must move along if the start or the step of y changes.
    DrawDigits(canvas, "2", 104, 152, 15, 2.5f, kRedDark);
    canvas.FillRoundRect(40, 190, 140, 196, 3, Rgba{180, 184, 190});
}

void FanPlate(Canvas& canvas) {
    canvas.FillRoundRect(32, 62, 232, 200, 10, kShadow);
    canvas.FillRoundRect(26, 56, 226, 194, 10, kBrass);
    canvas.FillRoundRect(34, 64, 218, 186, 6, Rgba{220, 184, 96});
    // The rivets sit 14 pixels in from the plate's edges, on top of the inner panel.
    for (const Point& rivet : {Point{40, 70}, Point{212, 70}, Point{40, 180}, Point{212, 180}}) {
        canvas.FillCircle(rivet, 5, kBrassDark);
    }
    // Embossed maker's text.
    DrawTextBars(canvas, 56, 80, {140, 100, 120}, 16, 7, kBrassDark);
    DrawDigits(canvas, "1450", 58, 130, 20, 3, kBrassDark);
    // Scratched into the corner: 8 2 5 3.
    DrawDigits(canvas, "8253", 126, 140, 30, 2.2f, Rgba{250, 244, 220});
}

void AlarmClock(Canvas& canvas) {
    const Point centre{128, 140};
    // Bells, hammer and legs.
    canvas.FillCircle({78, 62}, 28, kBrass);
    canvas.FillCircle({178, 62}, 28, kBrass);
    canvas.FillRect(124, 40, 132, 66, kBrassDark);
    canvas.DrawLine({84, 206}, {66, 236}, 10, kRedDark);
    canvas.DrawLine({172, 206}, {190, 236}, 10, kRedDark);
    canvas.FillCircle(centre, 84, kRed);
    canvas.FillCircle(centre, 70, Rgba{246, 240, 224});
    for (int i = 0; i < 12; ++i) {
        const float degrees = static_cast<float>(i) * 30;
        // The marks at twelve, three, six and nine are thicker.
        canvas.DrawLine(OnCircle(centre, 60, degrees), OnCircle(centre, 66, degrees), i % 3 == 0 ? 5.0f : 3.0f,
                        kInk);
    }
    // Alarm set to ten to seven (6:50): hour hand just short of seven, minute hand on ten.
    canvas.DrawLine(centre, OnCircle(centre, 38, 205), 8, kInk);
    canvas.DrawLine(centre, OnCircle(centre, 56, 300), 5, kInk);
    // Covers the point where the two hands meet, so it comes after them.
    canvas.FillCircle(centre, 7, kRed);
    // The AM lamp, lit.
    canvas.FillCircle({128, 184}, 8, Rgba{255, 214, 90});
    canvas.FillCircle({128, 184}, 4, Rgba{255, 246, 200});
}

void Generator(Canvas& canvas) {
    canvas.FillRect(20, 204, 236, 216, kIron);
    // Exhaust stack.
    canvas.FillRect(178, 30, 196, 100, kSteelDark);
    canvas.FillRect(172, 26, 202, 36, kSteel);
    canvas.FillRoundRect(24, 94, 214, 206, 8, Rgba{96, 112, 70});
    canvas.FillRect(24, 94, 214, 102, Rgba{128, 146, 96});
    // Flywheel.
    canvas.FillCircle({72, 150}, 42, kIron);
    canvas.FillRing({72, 150}, 42, 32, kSteel);
    for (int i = 0; i < 3; ++i) {
        const float degrees = static_cast<float>(i) * 120;
        // The spokes end at radius 34, inside the rim that starts at 32, so they join it without a
        // gap.
        canvas.DrawLine({72, 150}, OnCircle({72, 150}, 34, degrees), 6, kSteel);
    }
    canvas.FillCircle({72, 150}, 8, kSteelLight);
    // NO POWER sign.
    canvas.FillRect(122, 118, 200, 176, kAmber);
    // The outline is concave and is not closed by hand; FillPolygon joins the last point to the
    // first.
    const Point bolt[] = {{164, 124}, {146, 148}, {160, 148}, {152, 170}, {176, 142}, {162, 142}, {170, 124}};
    canvas.FillPolygon(bolt, kInk);
    canvas.DrawLine({132, 126}, {190, 168}, 5, kRed);
    // Idle status lamp.
    canvas.FillCircle({200, 190}, 5, kRedDark);
}

void CameraWall(Canvas& canvas) {
    canvas.FillRoundRect(14, 40, 242, 216, 6, kIron);
    // Camera numbers in spot order; this room's own screen is dark.
    constexpr std::array<char, 8> kNumbers{'4', '9', '2', '7', ' ', '1', '6', '3'};
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        const float left = 22 + static_cast<float>(i % 4) * 55;
        // The whole-number division gives the row and must happen before the cast: screen 5 is in
        // column 1 of row 1, at left = 77 and top = 132.
        const float top = 50 + static_cast<float>(i / 4) * 82;
        canvas.FillRect(left, top, left + 50, top + 72, kBlack);
        if (kNumbers[i] == ' ') {
            canvas.FillRect(left + 4, top + 4, left + 46, top + 68, Rgba{10, 12, 16});
            continue;
        }
        canvas.FillRect(left + 4, top + 4, left + 46, top + 68, Rgba{48, 78, 74});
        canvas.FillRect(left + 4, top + 48, left + 46, top + 68, Rgba{36, 60, 56});
        canvas.FillCircle({left + 40, top + 11}, 3, kRed);
        // The closing zero is needed because the array is passed on as a C string.
        const char number[] = {kNumbers[i], '\0'};
        DrawDigits(canvas, number, left + 8, top + 10, 24, 4, Rgba{190, 255, 210});
    }
}

void TubeHall(Canvas& canvas) {
    canvas.FillRect(10, 214, 246, 240, kIron);
    for (int i = 0; i < 4; ++i) {
        const float left = 34 + static_cast<float>(i) * 50;
        canvas.FillRoundRect(left, 22, left + 38, 226, 12, kSteelDark);
        canvas.FillRect(left + 6, 26, left + 14, 222, kSteel);
        canvas.FillRect(left - 4, 200, left + 42, 212, kSteel);
    }
    // Steam hides the painted numbers.
    struct Puff {
        float x, y, r;
    };
    constexpr std::array<Puff, 14> kPuffs{{{30, 112, 26},  {66, 96, 30},   {104, 120, 28}, {140, 92, 32},
                                           {178, 116, 30}, {218, 100, 28}, {48, 140, 24},  {90, 150, 26},
                                           {132, 136, 30}, {170, 150, 24}, {212, 138, 26}, {120, 70, 22},
                                           {196, 72, 20},  {60, 66, 20}}};
    // Comes after the tubes, since steam painted earlier would end up behind them.
    for (const Puff& puff : kPuffs) {
        canvas.FillCircle({puff.x, puff.y}, puff.r, kSteam);
    }
}

void KeyBoard(Canvas& canvas) {
    canvas.FillRoundRect(26, 34, 230, 222, 8, kWoodDark);
    canvas.FillRoundRect(32, 40, 224, 216, 6, kWood);
    for (int i = 0; i < 6; ++i) {
        // Three hooks to a row: hook 4 falls in column 1 of row 1, at x = 128 and y = 146, the
        // middle of the lower row.
        const float x = 62 + static_cast<float>(i % 3) * 66;
        const float y = 62 + static_cast<float>(i / 3) * 84;
        canvas.FillRect(x - 16, y + 58, x + 16, y + 70, kPaper);
        canvas.FillCircle({x, y}, 5, kSteelLight);
        // The label and the hook are already painted at this point, so the continue leaves out
        // just the key.
        if (i == 4) {
            // The empty hook of the locker spare, with its loan tag.
            canvas.FillRect(x - 18, y + 24, x + 18, y + 46, kAmber);
            DrawTextBars(canvas, x - 12, y + 30, {24, 16}, 8, 4, kInk);
            continue;
        }
        canvas.DrawLine({x, y}, {x, y + 12}, 3, kSteelLight);
        canvas.FillRing({x, y + 20}, 9, 4, kBrass);
        // The shank starts at y + 28, a pixel inside the ring's lower edge at y + 29, so the two
        // parts hang together.
        canvas.FillRect(x - 3, y + 28, x + 3, y + 52, kBrass);
        canvas.FillRect(x + 3, y + 42, x + 9, y + 46, kBrass);
        canvas.FillRect(x + 3, y + 48, x + 8, y + 52, kBrass);
    }
}

void PhotoFrame(Canvas& canvas) {
    canvas.FillRect(48, 30, 216, 234, kShadow);
    canvas.FillRect(40, 22, 208, 226, kWood);
    // Inset by 14 pixels on all four sides, which leaves the wood visible as the frame.
    canvas.FillRect(54, 36, 194, 212, Rgba{150, 196, 226});
    canvas.FillRect(54, 172, 194, 212, Rgba{110, 150, 90});
    // The big fan behind them.
    canvas.FillCircle({150, 96}, 46, kSteelDark);
    canvas.FillRing({150, 96}, 46, 40, kSteel);
    for (int i = 0; i < 4; ++i) {
        // The extra 20 degrees tilt the blades, to 20, 110, 200 and 290 degrees.
        canvas.DrawLine({150, 96}, OnCircle({150, 96}, 38, static_cast<float>(i) * 90 + 20), 10, kSteel);
    }
    // The keeper, with Mio on his shoulders: her legs hang either side of his head.
    const Rgba coat{60, 76, 120};
    const Rgba jeans{104, 150, 204};
    const Rgba skin{236, 196, 160};
    const Rgba hair{90, 58, 34};
    canvas.FillRoundRect(84, 152, 148, 224, 18, coat);
    canvas.FillRect(84, 200, 148, 212, coat);
    canvas.FillRoundRect(104, 88, 128, 124, 8, kRed);
    canvas.DrawLine({108, 98}, {90, 72}, 5, skin);
    canvas.DrawLine({124, 98}, {142, 72}, 5, skin);
    canvas.FillCircle({116, 76}, 12, skin);
    canvas.FillEllipse({116, 68}, 13, 6, hair);
    canvas.DrawLine({108, 120}, {94, 160}, 8, jeans);
    canvas.DrawLine({124, 120}, {138, 160}, 8, jeans);
    canvas.FillCircle({94, 162}, 6, skin);
    canvas.FillCircle({138, 162}, 6, skin);
    // His head is painted after her body and legs, so it hides the part of them behind it and the
    // legs show on both sides.
    canvas.FillCircle({116, 138}, 17, skin);
    canvas.FillEllipse({116, 126}, 16, 6, hair);
    canvas.FillCircle({110, 138}, 2, kInk);
    canvas.FillCircle({122, 138}, 2, kInk);
    canvas.DrawLine({110, 146}, {122, 146}, 2, kInk);
}

void ExitPanel(Canvas& canvas) {
    canvas.FillRoundRect(52, 20, 212, 240, 10, kShadow);
    canvas.FillRoundRect(46, 14, 206, 234, 10, kIron);
    canvas.FillRoundRect(60, 28, 192, 92, 4, Rgba{40, 8, 8});
    canvas.FillRect(66, 34, 186, 44, kRedDark);
    DrawDigits(canvas, "----", 72, 52, 30, 4, Rgba{255, 80, 70});
    // Keys 1-9, then 0 in the middle of the last row.
    constexpr std::string_view kKeys = "123456789 0 ";
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const float left = 68 + static_cast<float>(i % 3) * 42;
        const float top = 104 + static_cast<float>(i / 3) * 31;
        canvas.FillRoundRect(left, top, left + 34, top + 25, 5, kSteel);
        // A blank still gets its key cap above, just without a digit.
        if (kKeys[i] != ' ') {
            const char key[] = {kKeys[i], '\0'};
            DrawDigits(canvas, key, left + 12, top + 5, 15, 2.5f, kInk);
        }
    }
}

}  // namespace picture_gen::pictures
