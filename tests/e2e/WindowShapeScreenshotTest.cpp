// The real game in windows of several shapes (a private Xvfb server): the 1920x1080 reference area
// is whole on screen, the HUD keeps to the screen's edges and corners, dialogs and the map stay in
// the middle, and the title's and the clear scene's backdrops cover the whole screen. The title's
// buttons are folded until they grow in, overshoot and settle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Picture.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector4;
using qhtest::Picture;
using qhtest::Rgb;

struct Shape {
    int width, height;
};
std::string Name(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Where canvas boxes land in a picture of this shape: the reference area scaled to fit, the
// canvas gaining units along the other axis.
struct Layout {
    explicit Layout(const Shape& s)
        : scale(std::min(static_cast<float>(s.width) / 1920.0f, static_cast<float>(s.height) / 1080.0f)),
          canvas(static_cast<float>(s.width) / scale, static_cast<float>(s.height) / scale) {}
    // A box by its centre, given from the point `anchor` of the screen (0..1 each way), in pixels
    // from the lower left: x, y, width, height.
    Vector4 Box(Vector2 anchor, Vector2 centre, Vector2 size) const {
        const Vector2 at = anchor * canvas + centre - size * 0.5f;
        return Vector4(at.x * scale, at.y * scale, size.x * scale, size.y * scale);
    }
    Vector4 Centred(Vector2 centre, Vector2 size) const { return Box(Vector2(0.5f), centre, size); }
    float scale;
    Vector2 canvas;
};

bool Near(const Rgb& a, const Rgb& b, int by) {
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}

// Runs the game in a window of the given shape and returns frame `frames`.
class ShapeShots {
public:
    ShapeShots() : display_(std::make_unique<qhtest::VirtualDisplay>(qhtest::VirtualDisplay::Kind::Xvfb)) {}

    Picture Shoot(const Shape& shape, const std::string& scene, const std::string& script, int frames) {
        const std::string name = scene + "-" + Name(shape) + "-" + std::to_string(frames);
        const fs::path data = scratch_.path() / name;
        fs::create_directories(data);
        std::ofstream(data / "ConfigUser.json") << "{\"Language\":0,\"BGMVolume\":8,\"SeVolume\":8,\"PrivacyAccept\":false}\n";
        std::string flags = "--window " + Name(shape) + " --scene " + scene + " --frames " + std::to_string(frames);
        if (!script.empty()) {
            const fs::path file = scratch_.path() / (name + ".script");
            std::ofstream(file) << script;
            flags += " --script " + qhtest::Quoted(file.string());
        }
        const fs::path png = scratch_.path() / (name + ".png");
        const qhtest::GameRun run = qhtest::RunGame(flags + " --screenshot " + qhtest::Quoted(png.string()), data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
        return Picture::Load(png);
    }

private:
    qhtest::ScratchDir scratch_{"qh-shape-shot-"};
    std::unique_ptr<qhtest::VirtualDisplay> display_;
};

// Light on every channel: glyph ink. The HUD under a dialog's dim layer is dimmer.
constexpr int kInk = 180;
constexpr int kDimmedInk = 70;

// Ink of a label pinned to the screen's edge: some in its box, none on the screen's outermost
// pixels beside it (a label cut by the edge would reach them).
void ExpectWholeAtTheEdge(const Picture& shot, const Vector4& box, const char* what) {
    EXPECT_GT(shot.CountInk(box, kDimmedInk), 40) << what << " shows";
    const auto w = static_cast<float>(shot.width), h = static_cast<float>(shot.height);
    const int onEdge = shot.CountInk(Vector4(0, box.y, 2, box.w), kDimmedInk) +
                       shot.CountInk(Vector4(w - 2, box.y, 2, box.w), kDimmedInk) +
                       shot.CountInk(Vector4(box.x, h - 2, box.z, 2), kDimmedInk);
    EXPECT_EQ(onEdge, 0) << what << " reaches the screen's edge";
}

class WindowShapeScreenshotTest : public ::testing::TestWithParam<Shape> {
protected:
    ShapeShots shots;
};

TEST_P(WindowShapeScreenshotTest, TheTitleTheStageWithADialogAndTheClearSceneFitTheWindow) {
    const Shape shape = GetParam();
    const Layout at(shape);

    // The title, settled (its buttons settle about 220 frames in).
    const Picture title = shots.Shoot(shape, "Quenhollow_Title", "", 230);
    ASSERT_EQ(title.width, shape.width);
    ASSERT_EQ(title.height, shape.height);
    EXPECT_GT(title.CountInk(at.Centred({0, 270}, {1600, 190})), 500) << "the title";
    EXPECT_GT(title.CountInk(at.Centred({0, -40}, {480, 110})), 30) << "Start";
    EXPECT_GT(title.CountInk(at.Centred({0, -180}, {480, 110})), 30) << "Config";
    EXPECT_GT(title.CountInk(at.Box({1, 0}, {-300, 70}, {520, 60}), 100), 30) << "the privacy link, bottom right";
    // The wall reaches the top corners and the floor the bottom ones: none of the camera's
    // background shows at any shape.
    const Rgb wall{13, 18, 23}, floor{5, 8, 10};
    for (int x : {0, shape.width - 1}) {
        EXPECT_TRUE(Near(title.At(x, shape.height - 1), wall, 3)) << "top corner at x " << x;
        EXPECT_TRUE(Near(title.At(x, 0), floor, 3)) << "bottom corner at x " << x;
    }

    // The stage with the map open and the back-to-title dialog over it.
    const Picture stage = shots.Shoot(shape, "Quenhollow_Stage01",
                                      "wait 30\nclick MapButton\nwait 40\nclick TitleBackButton\nwait 40\n", 120);
    ASSERT_EQ(stage.width, shape.width);
    ExpectWholeAtTheEdge(stage, at.Box({0, 1}, {300, -60}, {560, 80}), "the room's name, top left");
    ExpectWholeAtTheEdge(stage, at.Box({1, 1}, {-180, -60}, {260, 80}), "the countdown, top right");
    ExpectWholeAtTheEdge(stage, at.Box({1, 1}, {-160, -155}, {220, 90}), "MAP, under the countdown");
    EXPECT_GT(stage.CountInk(at.Centred({-200, -150}, {300, 100})), 30) << "the dialog's Cancel";
    EXPECT_GT(stage.CountInk(at.Centred({200, -150}, {300, 100})), 30) << "the dialog's OK";
    EXPECT_GT(stage.CountInk(at.Centred({0, 360}, {600, 60}), kDimmedInk), 30) << "the map's heading";

    // The clear scene: its morning blue to every corner, its texts in the middle.
    const Picture clear = shots.Shoot(shape, "Quenhollow_Clear", "", 200);
    ASSERT_EQ(clear.width, shape.width);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{shape.width - 1, 0}, std::pair{0, shape.height - 1},
                               std::pair{shape.width - 1, shape.height - 1}})
        EXPECT_GT(clear.At(x, y).b, 85) << "corner " << x << "," << y;
    EXPECT_GT(clear.CountInk(at.Centred({0, 250}, {1200, 180})), 300) << "Clear";
    EXPECT_GT(clear.CountInk(at.Centred({0, -250}, {460, 110})), 30) << "Play again";
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeScreenshotTest,
                         ::testing::Values(Shape{1280, 720}, Shape{800, 600}, Shape{1280, 400}, Shape{1920, 1200},
                                           Shape{720, 1280}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return "Window" + Name(info.param); });

// The extent of the Start button's face along its middle row, as a share of its full width.
float StartWidthShown(const Picture& shot, const Layout& at) {
    const Vector4 box = at.Centred({0, -40}, {480 * 2, 110});
    const int y = static_cast<int>(box.y + box.w * 0.5f);
    int left = -1, right = -1;
    for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(shot.width, static_cast<int>(box.x + box.z)); ++x) {
        const Rgb c = shot.At(x, y);
        if (c.b > 120 && c.g > 90 && c.r < 90) {  // the face's blue
            if (left < 0) left = x;
            right = x;
        }
    }
    return left < 0 ? 0.0f : static_cast<float>(right - left + 1) / (480.0f * at.scale);
}

TEST(TitleButtonsScreenshotTest, TheButtonsAreFoldedUntilTheyGrowPastTheirWidthAndSettle) {
    ShapeShots shots;
    const Shape shape{1280, 720};
    const Layout at(shape);
    const Picture folded = shots.Shoot(shape, "Quenhollow_Title", "", 60);
    const Picture overshoot = shots.Shoot(shape, "Quenhollow_Title", "", 198);
    const Picture settled = shots.Shoot(shape, "Quenhollow_Title", "", 230);

    EXPECT_EQ(StartWidthShown(folded, at), 0.0f);
    // No ink at all where the buttons will be, not even under the fading black.
    EXPECT_EQ(folded.CountInk(at.Centred({0, -110}, {480 * 1.6f, 260}), 40), 0) << "no button ink before the scale-in";
    EXPECT_GT(folded.CountInk(at.Centred({0, 270}, {1600, 190}), 40), 500) << "while the title already shows";

    const float peak = StartWidthShown(overshoot, at);
    EXPECT_GT(peak, 1.35f) << "the overshoot";
    EXPECT_LT(peak, 1.6f);
    EXPECT_NEAR(StartWidthShown(settled, at), 1.0f, 0.02f) << "full width once settled";
    EXPECT_GT(settled.CountInk(at.Centred({0, -40}, {480, 110})), 30) << "Start's caption";
}

}  // namespace
