#include "PictureStyle.h"
#include "Pictures.h"

#include <cmath>

namespace picture_gen::pictures {

using namespace style;

void Wrench(Canvas& canvas) {
    // Drawn along the diagonal, open jaw to the top right.
    const Point gripEnd{60, 198};
    const Point head{176, 82};
    canvas.DrawLine({gripEnd.x + 6, gripEnd.y + 6}, {head.x + 6, head.y + 6}, 28, kShadow);
    canvas.DrawLine(gripEnd, head, 26, kSteel);
    canvas.DrawLine({gripEnd.x + 4, gripEnd.y - 8}, {head.x - 20, head.y + 10}, 4, kSteelLight);
    canvas.FillCircle(head, 42, kSteel);
    canvas.FillCircle({head.x - 8, head.y + 4}, 30, kSteelLight);
    canvas.FillCircle(head, 28, kSteel);
    // The jaw: a slot cut out along the handle's axis.
    const auto jaw = RotatedRect({head.x + 20, head.y - 20}, 34, 64, 45);
    canvas.FillPolygon(jaw, kTile);
    canvas.FillCircle({head.x + 2, head.y - 2}, 17, kTile);
    // Red grip with a hanging hole.
    canvas.DrawLine(gripEnd, {gripEnd.x + 58, gripEnd.y - 58}, 34, kRed);
    canvas.DrawLine({gripEnd.x + 4, gripEnd.y - 12}, {gripEnd.x + 50, gripEnd.y - 58}, 5, Rgba{232, 110, 100});
    canvas.FillCircle(gripEnd, 7, kTile);
}

void Fuse(Canvas& canvas) {
    canvas.FillRoundRect(38, 104, 226, 162, 14, kShadow);
    // Ceramic body between two metal end caps.
    canvas.FillRoundRect(60, 100, 196, 152, 16, kCeramic);
    canvas.FillRect(60, 140, 196, 152, Rgba{205, 200, 188});
    canvas.FillRoundRect(34, 94, 74, 158, 6, kSteel);
    canvas.FillRoundRect(182, 94, 222, 158, 6, kSteel);
    canvas.FillRect(34, 100, 74, 106, kSteelLight);
    canvas.FillRect(182, 100, 222, 106, kSteelLight);
    canvas.FillRoundRect(20, 114, 38, 138, 4, kSteelDark);
    canvas.FillRoundRect(218, 114, 236, 138, 4, kSteelDark);
    // Amber rating label with a bolt.
    canvas.FillRect(98, 104, 158, 148, kAmber);
    const Point bolt[] = {{132, 108}, {114, 130}, {127, 130}, {120, 146}, {143, 122}, {130, 122}, {138, 108}};
    canvas.FillPolygon(bolt, kInk);
}

void LockerKey(Canvas& canvas) {
    const Point bow{82, 104};
    // The paper tag hangs from the bow on a string.
    canvas.DrawLine({bow.x - 10, bow.y + 30}, {66, 168}, 3, kPaper);
    const auto tag = RotatedRect({62, 196}, 64, 40, -12);
    canvas.FillPolygon(tag, kPaper);
    canvas.FillCircle({40, 194}, 5, kTile);
    DrawTextBars(canvas, 52, 186, {26, 18}, 11, 5, kInk);
    // Brass key.
    canvas.FillRing({bow.x + 5, bow.y + 5}, 42, 18, kShadow);
    canvas.FillRing(bow, 42, 18, kBrass);
    canvas.FillRing(bow, 42, 36, kBrassDark);
    canvas.FillRect(118, 94, 218, 114, kBrass);
    canvas.FillRect(118, 110, 218, 114, kBrassDark);
    canvas.FillRect(168, 114, 182, 140, kBrass);
    canvas.FillRect(190, 114, 204, 132, kBrass);
    canvas.FillRect(208, 114, 218, 146, kBrass);
    canvas.FillCircle({218, 104}, 10, kBrass);
}

void ValveHandle(Canvas& canvas) {
    const Point hub{128, 124};
    canvas.FillRing({hub.x + 5, hub.y + 6}, 90, 72, kShadow);
    // Spokes first so that the rim and hub sit on top of them.
    for (int i = 0; i < 4; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 2 + 3.14159265f / 4;
        const Point rim{hub.x + 80 * std::cos(angle), hub.y + 80 * std::sin(angle)};
        canvas.DrawLine(hub, rim, 16, kRedDark);
        canvas.DrawLine(hub, rim, 10, kRed);
    }
    canvas.FillRing(hub, 90, 72, kRed);
    canvas.FillRing(hub, 90, 84, kRedDark);
    // Grip bumps round the rim.
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 6;
        canvas.FillCircle({hub.x + 81 * std::cos(angle), hub.y + 81 * std::sin(angle)}, 6, kRedDark);
    }
    canvas.FillCircle(hub, 24, kRedDark);
    canvas.FillCircle(hub, 18, kRed);
    canvas.FillRect(hub.x - 8, hub.y - 8, hub.x + 8, hub.y + 8, kTile);
    // Tag: REACTOR COOLANT.
    canvas.DrawLine({190, 186}, {204, 206}, 3, kPaper);
    const auto tag = RotatedRect({214, 222}, 48, 28, 20);
    canvas.FillPolygon(tag, kPaper);
    canvas.FillRect(200, 216, 226, 222, kBlue);
}

}  // namespace picture_gen::pictures
