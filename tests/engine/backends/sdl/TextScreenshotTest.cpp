// Labels of more than one line, drawn in a real window: every line keeps all its ink, the parts
// below the baseline (g j p q y) included, in the smallest and the largest size the game uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Picture.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector4;

constexpr const char* kFirstLine = "gjpqy gjpqy";  // all below the baseline
constexpr const char* kSecondLine = "xxxxx";      // nothing above the x-height or below the baseline

struct Size {
    int units;  // of the 1080-high canvas
    float y;    // centre of its labels, canvas units from the middle
    float height;
};
// The game's smallest text (the two-line start-up failure message) and its largest (the title).
constexpr Size kSizes[] = {{28, -300, 200}, {150, 230, 500}};

engine::Text* MakeLabel(engine::Transform* canvas, const std::string& text, int units, Vector2 centre, Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject("Label", canvas);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = units;
    label->wrap = false;
    label->alignment = engine::TextAnchor::UpperLeft;
    label->color = engine::Color::White();
    return label;
}

Vector4 PixelRect(const engine::Text* label) {
    return static_cast<engine::RectTransform*>(label->transform())->WorldRect() * engine::Canvas::ScaleToScreen();
}

// The lowest row (from the bottom) with ink in rect, or -1.
int LowestInkRow(const qhtest::Picture& shot, const Vector4& rect) {
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.w); ++y)
        if (shot.CountInk(Vector4(rect.x, static_cast<float>(y), rect.z, 1)) > 0) return y;
    return -1;
}

TEST(TextScreenshotTest, EveryLineOfALabelKeepsItsInkBelowTheBaseline) {
    const qhtest::WindowTestFolder folder("qh-text-shot-");
    const fs::path& dir = folder.path();

    // Per size: one line alone on the left, the same line over a second one on the right, their
    // rectangles' tops level, so the first lines lie on the same rows.
    Vector4 single[2], twoLines[2];
    const qhtest::Picture shot = qhtest::RunInWindow(
        dir, "TextShot",
        [&] {
            auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
            camera->isMain = true;
            camera->backgroundColor = engine::Color(0, 0, 0, 1);
            engine::GameObject* canvas = engine::CreateUIObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* root = static_cast<engine::RectTransform*>(canvas->transform());
            root->anchorMin = Vector2(0, 0);
            root->anchorMax = Vector2(1, 1);
            root->sizeDelta = Vector2(0, 0);
            for (int i = 0; i < 2; ++i) {
                const Size& s = kSizes[i];
                single[i] = PixelRect(
                    MakeLabel(canvas->transform(), kFirstLine, s.units, Vector2(-480, s.y), Vector2(940, s.height)));
                twoLines[i] = PixelRect(MakeLabel(canvas->transform(), std::string(kFirstLine) + "\n" + kSecondLine,
                                                  s.units, Vector2(480, s.y), Vector2(940, s.height)));
            }
        },
        4, qhtest::VirtualDisplay::Kind::Offscreen, QH_SHADERS_DIR);
    ASSERT_EQ(shot.width, 1280);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("font size " + std::to_string(kSizes[i].units));
        const int lowest = LowestInkRow(shot, single[i]);
        ASSERT_GE(lowest, 0) << "the single line is drawn";
        // The single line's rows, from the tips of its descenders up to the top of its box, and the
        // bottom eighth of them: the descenders' tails.
        const float top = single[i].y + single[i].w;
        const float rows = top - static_cast<float>(lowest);
        const auto band = [&](const Vector4& box, float from, float height) {
            return Vector4(box.x, from, box.z, height);
        };
        const int alone = shot.CountInk(band(single[i], static_cast<float>(lowest), rows));
        const int first = shot.CountInk(band(twoLines[i], static_cast<float>(lowest), rows));
        // Both first lines are drawn from the same glyph image at the same whole-pixel rows.
        EXPECT_GE(first, alone) << "the first of two lines has all the ink of the line alone";
        const float tail = rows / 8;
        const int tailAlone = shot.CountInk(band(single[i], static_cast<float>(lowest), tail));
        const int tailFirst = shot.CountInk(band(twoLines[i], static_cast<float>(lowest), tail));
        EXPECT_GT(tailAlone, 0);
        EXPECT_GE(tailFirst, tailAlone) << "the first line's descenders are drawn";
        EXPECT_GT(shot.CountInk(Vector4(twoLines[i].x, twoLines[i].y, twoLines[i].z, static_cast<float>(lowest) - twoLines[i].y)), 0)
            << "the second line is drawn below the first";
    }
}

}  // namespace
