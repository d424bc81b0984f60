#include "ScenePictures.h"

#include <vector>

namespace picture_gen {

namespace {

// A letter's sheet: cream paper with faint rules and lines of handwriting. A clear margin stays
// round the sheet, where the letter's outline is drawn.
void Paper(Canvas& canvas) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const float margin = w * 0.04f;
    const float fold = w * 0.12f;  // the top right corner folded over
    // The sheet's outline with that corner cut away, at an inset from the margin.
    auto sheet = [&](float inset) {
        const float l = margin + inset, t = margin + inset, r = w - margin - inset, b = h - margin - inset;
        return std::vector<Point>{{l, t}, {r - fold, t}, {r, t + fold}, {r, b}, {l, b}};
    };
    canvas.FillPolygon(sheet(0.0f), Rgba{214, 205, 178, 255});
    canvas.FillPolygon(sheet(2.0f), Rgba{238, 231, 206, 255});
    const Point flap[] = {{w - margin - fold, margin}, {w - margin, margin + fold}, {w - margin - fold, margin + fold}};
    canvas.FillPolygon(flap, Rgba{212, 202, 172, 255});
    // Rules, and writing on most of them, each line a little shorter or longer.
    const float left = margin + w * 0.1f;
    const float lengths[] = {0.62f, 0.7f, 0.55f, 0.68f, 0.4f, 0.66f, 0.6f, 0.3f};
    int line = 0;
    for (float y = margin + h * 0.2f; y < h - margin - h * 0.06f; y += h * 0.085f, ++line) {
        canvas.FillRect(margin + 4, y, w - margin - 4, y + 1.5f, Rgba{176, 190, 206, 255});
        const float length = lengths[line % 8] * w;
        canvas.DrawLine({left, y - h * 0.018f}, {left + length, y - h * 0.018f}, h * 0.02f, Rgba{58, 62, 84, 230});
    }
}

}  // namespace

const std::vector<ScenePicture>& ScenePictures::All() {
    static const std::vector<ScenePicture> pictures = {
        {"Images/Stage/Paper", 256, 256, &Paper},
    };
    return pictures;
}

Canvas ScenePictures::Render(const ScenePicture& picture) {
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas);
    return canvas;
}

}  // namespace picture_gen
