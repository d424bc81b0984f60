/*
 * Paints one picture per public function, each with fixed coordinates on a 256 by 256 canvas whose
 * tile has been laid down beforehand. Nothing is kept between calls; the canvas is the only thing
 * passed along, and the colours come from the shared palette. Shapes go on from back to front, so
 * the order of the calls decides what stays visible, and moving one can hide a detail or uncover
 * an edge meant to be covered. Two local helpers, Keypad and Bolt, draw the parts that recur.
 */
#include "PictureStyle.h"
#include "Pictures.h"

#include <cmath>

namespace picture_gen::pictures {

using namespace style;

namespace {

constexpr float kPi = 3.14159265f;

// Lays out four rows of three square keys from the top left corner. The block measures 3 * key + 2
// * gap across and 4 * key + 3 * gap down, so key 7 and gap 2 need 25 by 34; the caller must paint
// a panel at least that large first.
void Keypad(Canvas& canvas, float left, float top, float key, float gap, Rgba keyColor) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x = left + static_cast<float>(column) * (key + gap);
            const float y = top + static_cast<float>(row) * (key + gap);
            canvas.FillRoundRect(x, y, x + key, y + key, key / 4, keyColor);
        }
    }
}

// The inner disc is 3 smaller than the radius, which leaves a dark rim, and the slot stops 4 short
// of the edge on both sides. The radius must therefore exceed 4: with 7 the slot runs from 3 left
// of the centre to 3 right of it.
void Bolt(Canvas& canvas, Point centre, float radius) {
    canvas.FillCircle(centre, radius, kSteelDark);
    canvas.FillCircle(centre, radius - 3, kSteel);
    canvas.DrawLine({centre.x - radius + 4, centre.y}, {centre.x + radius - 4, centre.y}, 3, kSteelDark);
}

}  // namespace

void Footlocker(Canvas& canvas) {
    canvas.FillRoundRect(38, 92, 226, 214, 10, kShadow);
    // Box and lid.
    canvas.FillRoundRect(36, 110, 220, 206, 8, Rgba{94, 107, 78});
    // The lid reaches 6 past the box on both sides and covers its top edge from 110 to 116, so the
    // box has to be painted first.
    canvas.FillRoundRect(30, 80, 226, 116, 10, Rgba{72, 84, 58});
    canvas.FillRect(30, 110, 226, 116, Rgba{52, 62, 42});
    // Steel corners and side handles.
    for (float x : {36.0f, 196.0f}) {
        // The bands are 24 wide, so starting at 36 and 196 puts them flush with the box sides at
        // 36 and 220. The upper pair begins at 116, just where the lid ends.
        canvas.FillRect(x, 178, x + 24, 206, kSteel);
        canvas.FillRect(x, 116, x + 24, 134, kSteel);
    }
    canvas.FillRoundRect(18, 140, 34, 176, 4, kSteelDark);
    canvas.FillRoundRect(222, 140, 238, 176, 4, kSteelDark);
    // Combination lock with four dark digit windows.
    canvas.FillRoundRect(88, 124, 168, 178, 6, kSteelLight);
    canvas.FillRoundRect(92, 128, 164, 174, 5, kSteel);
    for (int i = 0; i < 4; ++i) {
        // Windows 12 wide at a step of 16 leave gaps of 4. They run from 98 to 158, which keeps 6
        // free at both ends of the inner plate (92 to 164).
        const float x = 98 + static_cast<float>(i) * 16;
        canvas.FillRoundRect(x, 138, x + 12, 164, 3, kIron);
        canvas.FillRect(x + 2, 149, x + 10, 153, kSteelLight);
    }
}

void SupplyCabinet(Canvas& canvas) {
    canvas.FillRect(70, 30, 198, 240, kShadow);
    canvas.FillRoundRect(62, 22, 194, 236, 6, Rgba{125, 135, 146});
    // The gap between the doors is centred on x = 128, the middle of the cabinet, and the two
    // handles mirror each other about that line.
    canvas.FillRect(126, 28, 130, 230, kSteelDark);
    canvas.FillRect(62, 22, 194, 30, kSteelLight);
    // Handles.
    canvas.FillRoundRect(114, 110, 120, 150, 3, kIron);
    canvas.FillRoundRect(136, 110, 142, 150, 3, kIron);
    // Yellow sticker: CODE CHANGED.
    canvas.FillRect(74, 60, 116, 90, kAmber);
    DrawTextBars(canvas, 79, 66, {30, 22, 28}, 8, 4, kInk);
    // Keypad on the right door.
    canvas.FillRoundRect(146, 58, 184, 110, 4, kIron);
    canvas.FillRect(150, 62, 180, 70, Rgba{96, 200, 120});
    // Keys of 7 with gaps of 2 fill 151 to 176 across and 74 to 108 down, just inside the panel
    // that ends at 110.
    Keypad(canvas, 151, 74, 7, 2, kSteelLight);
    // Ventilation slots at the foot.
    for (int i = 0; i < 4; ++i) {
        const float y = 190 + static_cast<float>(i) * 9;
        canvas.FillRoundRect(76, y, 116, y + 4, 2, kSteelDark);
        canvas.FillRoundRect(140, y, 180, y + 4, 2, kSteelDark);
    }
}

void Console(Canvas& canvas) {
    // Monitor on its stand.
    canvas.FillRect(116, 150, 140, 178, kSteelDark);
    canvas.FillRoundRect(46, 30, 210, 156, 10, kIron);
    canvas.FillRoundRect(56, 40, 200, 146, 4, kScreen);
    // Blinking warning and an empty four-digit entry.
    canvas.FillRect(68, 54, 188, 70, kRed);
    // With a single bar the line height is never used to place another, hence the 0. The bar spans
    // 76 to 180, leaving 8 on both sides of the red strip.
    DrawTextBars(canvas, 76, 59, {104}, 0, 6, kPaper);
    DrawTextBars(canvas, 68, 80, {96, 70}, 10, 4, Rgba{90, 150, 200});
    for (int i = 0; i < 4; ++i) {
        // The four fields start at 80, 106, 132 and 158; the last ends at 176, so the row is
        // centred on x = 128.
        const float x = 80 + static_cast<float>(i) * 26;
        canvas.FillRect(x, 106, x + 18, 132, Rgba{30, 70, 104});
        canvas.FillRect(x + 2, 126, x + 16, 130, Rgba{120, 200, 255});
    }
    // Keyboard on the desk.
    const Point desk[] = {{20, 190}, {236, 190}, {248, 236}, {8, 236}};
    canvas.FillPolygon(desk, kWoodDark);
    const Point board[] = {{50, 184}, {206, 184}, {218, 222}, {38, 222}};
    canvas.FillPolygon(board, kSteelDark);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 10; ++column) {
            const float y = 189 + static_cast<float>(row) * 11;
            // Each row starts 4 further left (54, 50, 46) to follow the slanting left side of the
            // board, while the key pitch stays at 15.6 in every row.
            const float x = 54 - static_cast<float>(row) * 4 + static_cast<float>(column) * 15.6f;
            canvas.FillRoundRect(x, y, x + 12, y + 8, 2, kSteelLight);
        }
    }
}

void ExitDoor(Canvas& canvas) {
    // Green EXIT sign with an arrow.
    canvas.FillRoundRect(84, 12, 172, 40, 4, kGreen);
    const Point arrow[] = {{104, 22}, {136, 22}, {136, 16}, {154, 26}, {136, 36}, {136, 30}, {104, 30}};
    canvas.FillPolygon(arrow, Rgba{240, 255, 240});
    // Frame and heavy door.
    canvas.FillRect(46, 46, 210, 244, kIron);
    canvas.FillRect(58, 56, 198, 244, kSteel);
    canvas.FillRect(58, 56, 198, 62, kSteelLight);
    canvas.FillRect(124, 56, 132, 244, kSteelDark);
    // Wired window and bars.
    canvas.FillRect(80, 76, 114, 124, kScreen);
    canvas.FillRect(142, 76, 176, 124, kScreen);
    canvas.DrawLine({80, 100}, {114, 100}, 2, kSteelDark);
    canvas.DrawLine({142, 100}, {176, 100}, 2, kSteelDark);
    canvas.FillRoundRect(110, 150, 146, 160, 5, kSteelDark);
    // Hazard stripes along the foot.
    canvas.FillRect(58, 212, 198, 236, kAmber);
    for (int i = 0; i < 7; ++i) {
        const float x = 62 + static_cast<float>(i) * 20;
        // A stripe leans 12 to the right over its height of 24. The last one, at x = 182, reaches
        // 204 at the top, which is 6 beyond the door's edge at 198.
        const Point stripe[] = {{x, 236}, {x + 10, 236}, {x + 22, 212}, {x + 12, 212}};
        canvas.FillPolygon(stripe, kBlack);
    }
    canvas.FillRect(46, 212, 58, 236, kIron);
    // Repaints the frame over the overhanging tip of the last stripe, so this must stay after the
    // stripe loop.
    canvas.FillRect(198, 212, 210, 236, kIron);
    // Override keypad beside the frame.
    canvas.FillRoundRect(214, 112, 244, 176, 4, kIron);
    canvas.FillCircle({229, 120}, 4, kRed);
    Keypad(canvas, 218, 130, 6, 2, kSteelLight);
}

void FanGrille(Canvas& canvas) {
    const Point centre{128, 128};
    canvas.FillRoundRect(22, 22, 234, 234, 12, kSteelDark);
    canvas.FillRoundRect(28, 28, 228, 228, 10, kSteel);
    canvas.FillCircle(centre, 92, kIron);
    // Fan blades behind the grille.
    for (int i = 0; i < 5; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / 5;
        const Point tip{centre.x + 78 * std::cos(angle), centre.y + 78 * std::sin(angle)};
        // The blade's third corner lies half a radian, about 29 degrees, past its tip and nearer
        // the centre. Blades start 72 degrees apart, so about 43 degrees stay open between
        // neighbours.
        const Point side{centre.x + 60 * std::cos(angle + 0.5f), centre.y + 60 * std::sin(angle + 0.5f)};
        const Point blade[] = {centre, tip, side};
        canvas.FillPolygon(blade, Rgba{92, 104, 118});
    }
    // Covers the point where all five blades meet; the grille then goes over both.
    canvas.FillCircle(centre, 16, kSteelDark);
    // Grille: rings and cross bars.
    for (float radius : {92.0f, 72.0f, 52.0f, 32.0f}) {
        // The radius is the outer edge and the ring is 4 thick, so the first ring, 92 to 88, trims
        // the rim of the dark disc.
        canvas.FillRing(centre, radius, radius - 4, kSteelLight);
    }
    canvas.DrawLine({centre.x - 92, centre.y}, {centre.x + 92, centre.y}, 5, kSteelLight);
    canvas.DrawLine({centre.x, centre.y - 92}, {centre.x, centre.y + 92}, 5, kSteelLight);
    // Rusted corner bolts.
    const Rgba rust{150, 84, 46};
    for (const Point& corner : {Point{46, 46}, Point{210, 46}, Point{46, 210}, Point{210, 210}}) {
        canvas.FillCircle(corner, 11, rust);
        canvas.FillCircle(corner, 6, Rgba{110, 60, 34});
    }
}

void FuseBox(Canvas& canvas) {
    canvas.FillRoundRect(58, 34, 206, 222, 8, kShadow);
    // The box is centred on x = 124 instead of 128, which leaves room for the printer on the
    // right. The sign, socket and cables share that axis, so shifting the box means shifting them
    // too.
    canvas.FillRoundRect(50, 26, 198, 214, 8, kSteelDark);
    canvas.FillRoundRect(60, 68, 188, 204, 4, kIron);
    // Warning sign on the lid.
    const Point warning[] = {{124, 32}, {146, 64}, {102, 64}};
    canvas.FillPolygon(warning, kAmber);
    const Point bolt[] = {{126, 40}, {117, 54}, {124, 54}, {120, 62}, {132, 49}, {125, 49}, {130, 40}};
    canvas.FillPolygon(bolt, kInk);
    // Empty, scorched socket between two clips.
    canvas.FillEllipse({124, 136}, 40, 22, Rgba{28, 24, 22});
    canvas.FillEllipse({124, 136}, 26, 12, Rgba{12, 10, 10});
    canvas.FillRoundRect(74, 118, 92, 154, 3, kSteelLight);
    canvas.FillRoundRect(156, 118, 174, 154, 3, kSteelLight);
    // Cables leaving the box.
    canvas.DrawLine({84, 214}, {70, 246}, 8, kRedDark);
    canvas.DrawLine({124, 214}, {124, 246}, 8, kBlack);
    canvas.DrawLine({164, 214}, {180, 246}, 8, kBlue);
    // The printer beside it.
    canvas.FillRoundRect(204, 150, 244, 210, 4, kSteel);
    // The sheet reaches 2 below the printer's top edge at 150, so no gap shows between them.
    canvas.FillRect(210, 140, 238, 152, kPaper);
    canvas.FillCircle({236, 200}, 3, kGreen);
}

void CoolantValve(Canvas& canvas) {
    // Pipe running across the picture.
    canvas.FillRect(8, 150, 248, 190, Rgba{70, 110, 150});
    canvas.FillRect(8, 154, 248, 162, Rgba{110, 150, 190});
    for (float x : {40.0f, 200.0f}) {
        canvas.FillRect(x, 140, x + 16, 200, kSteelDark);
        // The bolts sit in the middle of the 16 wide flange, 6 in from its ends. With radius 7
        // they stand out 1 beyond it at top and bottom.
        Bolt(canvas, {x + 8, 146}, 7);
        Bolt(canvas, {x + 8, 194}, 7);
    }
    // Valve body, bonnet and the bare spindle.
    const Point body[] = {{88, 140}, {128, 160}, {168, 140}, {168, 200}, {128, 180}, {88, 200}};
    canvas.FillPolygon(body, kSteel);
    // The body outline narrows to 20 at x = 128; this disc of radius 26 fills out the waist.
    canvas.FillCircle({128, 170}, 26, kSteel);
    canvas.FillRect(110, 108, 146, 150, kSteelDark);
    canvas.FillRect(104, 102, 152, 112, kSteel);
    canvas.FillRect(122, 44, 134, 104, kSteelLight);
    canvas.FillRect(118, 40, 138, 56, kSteel);
    // Steam leaking from the flange.
    canvas.FillCircle({64, 126}, 14, kSteam);
    canvas.FillCircle({52, 108}, 18, kSteam);
    canvas.FillCircle({70, 88}, 12, kSteam);
}

void KeeperLocker(Canvas& canvas) {
    canvas.FillRect(80, 26, 192, 244, kShadow);
    canvas.FillRoundRect(72, 18, 184, 238, 4, Rgba{70, 98, 128});
    canvas.FillRect(72, 18, 184, 24, Rgba{110, 140, 170});
    // Vent slots.
    for (int i = 0; i < 5; ++i) {
        const float y = 40 + static_cast<float>(i) * 10;
        canvas.FillRoundRect(96, y, 160, y + 5, 2, Rgba{40, 60, 84});
    }
    // Name card.
    canvas.FillRect(104, 98, 152, 116, kPaper);
    DrawTextBars(canvas, 110, 104, {34}, 0, 6, kInk);
    // Hasp and brass padlock.
    canvas.FillRect(150, 132, 170, 146, kSteel);
    // The ring is centred on the padlock's top edge at 160. The brass body painted next hides its
    // lower half, leaving only the arch of the shackle.
    canvas.FillRing({160, 160}, 16, 10, kSteelLight);
    canvas.FillRoundRect(140, 160, 180, 200, 6, kBrass);
    canvas.FillRect(140, 160, 180, 166, kBrassDark);
    canvas.FillCircle({160, 178}, 5, kInk);
    canvas.FillRect(158, 178, 162, 190, kInk);
}

}  // namespace picture_gen::pictures
