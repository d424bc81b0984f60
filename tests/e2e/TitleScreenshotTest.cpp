// The title and its settings menu drawn in a real window (a private Xvfb server) at 1280x720, in
// both languages: each caption sits inside its box, and a dialog's texts stay inside its window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Picture.h"

namespace {

namespace fs = std::filesystem;

// A rectangle of the 1920x1080 canvas, by its centre (origin at the screen's centre, y up) and size.
// A framed box (a button, a field) must keep its text off all four edges; a text area without a
// frame only off its bottom edge, past which overflowing lines would run.
struct Box {
    float x, y, w, h;
    const char* what;
    bool framed = true;
};

struct Screen {
    const char* name;
    const char* script;  // after the opening, which takes 3.6 s
    int frames;
    std::vector<Box> captions;  // boxes that hold text, which must not reach their edges
    Box window;                 // nothing bright outside it; w 0: the whole screen
};

const Screen kScreens[] = {
    {"Title", "", 260,
     {{0, -40, 480, 110, "Start"}, {0, -180, 480, 110, "Config"}, {0, 270, 1600, 190, "title", false}},
     {0, 0, 0, 0, ""}},
    {"Menu", "click ConfigButton\nwait 40\n", 300,
     {{0, 170, 560, 104, "Language"}, {0, 40, 560, 104, "Sound"}, {0, -90, 560, 104, "Privacy"},
      {0, -320, 400, 100, "Back"}, {0, 330, 720, 100, "heading", false}},
     {0, 0, 832, 852, "menu"}},
    {"Language", "click ConfigButton\nwait 40\nclick LanguageButton\nwait 40\n", 340,
     {{-210, -60, 360, 130, "English"}, {210, -60, 360, 130, "Japanese"}, {0, 150, 900, 100, "heading", false}},
     {0, 0, 1012, 532, "language dialog"}},
    {"Sound", "click ConfigButton\nwait 40\nclick SoundButton\nwait 40\n", 340,
     {{80, 90, 110, 100, "music minus"}, {230, 90, 150, 100, "music step"}, {380, 90, 110, 100, "music plus"},
      {230, -50, 150, 100, "effects step"}, {0, -240, 400, 100, "Back"}, {-250, 90, 340, 100, "music label", false},
      {-250, -50, 340, 100, "effects label", false}},
     {0, 0, 1012, 712, "sound dialog"}},
    {"Privacy", "click ConfigButton\nwait 40\nclick PrivacyButton\nwait 40\n", 340,
     {{0, -410, 380, 110, "Accept"}, {450, -50, 400, 76, "consent switch"}, {0, 435, 1300, 80, "title", false},
      {0, 200, 1300, 370, "explanation", false}, {0, -200, 1300, 200, "advertising text", false}},
     {0, 0, 1412, 1012, "consent dialog"}},
};

struct Case {
    const Screen* screen;
    int language;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Screen& screen : kScreens)
        for (int language : {0, 1}) cases.push_back({&screen, language});
    return cases;
}

// The box in pixels of a 1280x720 screenshot, from the lower left: x, y, width, height.
engine::Vector4 ToPixels(const Box& box) {
    const float scale = 720.0f / 1080.0f;
    return engine::Vector4(std::floor(640 + (box.x - box.w / 2) * scale), std::floor(360 + (box.y - box.h / 2) * scale),
                           std::floor(box.w * scale), std::floor(box.h * scale));
}

// Glyph ink: light on every channel, as no face, frame or dimmed text is.
constexpr int kInk = 180;

class TitleScreenshotTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { display = std::make_unique<qhtest::VirtualDisplay>(qhtest::VirtualDisplay::Kind::Xvfb); }
    void TearDown() override { display.reset(); }

    qhtest::Picture Shoot(const Case& c) {
        const fs::path data = scratch.path() / "data";
        fs::create_directories(data);
        std::ofstream(data / "ConfigUser.json") << "{\"Language\":" << c.language
                                                << ",\"BGMVolume\":8,\"SeVolume\":8,\"PrivacyAccept\":false}\n";
        const fs::path script = scratch.path() / "screen.script";
        std::ofstream(script) << "wait 250\n" << c.screen->script;
        const fs::path png = scratch.path() / "screen.png";
        const qhtest::GameRun run = qhtest::RunGame("--frames " + std::to_string(c.screen->frames) + " --script " +
                                                        qhtest::Quoted(script.string()) + " --screenshot " +
                                                        qhtest::Quoted(png.string()),
                                                    data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
        return qhtest::Picture::Load(png);
    }
    // Ink on the ring just inside the box's edge, where overflowing text would cross.
    static int InkOnEdge(const qhtest::Picture& image, const engine::Vector4& p, bool framed) {
        const float in = 2.0f;
        const auto ink = [&](float x, float y, float w, float h) { return image.CountInk(engine::Vector4(x, y, w, h), kInk); };
        const int bottom = ink(p.x + in, p.y + in, p.z - 2 * in, 1);
        if (!framed) return bottom;
        return bottom + ink(p.x + in, p.y + p.w - in - 1, p.z - 2 * in, 1) + ink(p.x + in, p.y + in, 1, p.w - 2 * in) +
               ink(p.x + p.z - in - 1, p.y + in, 1, p.w - 2 * in);
    }

    qhtest::ScratchDir scratch{"qh-title-shot-"};
    std::unique_ptr<qhtest::VirtualDisplay> display;
};

TEST_P(TitleScreenshotTest, EveryTextIsInsideItsBox) {
    const Case& c = GetParam();
    const qhtest::Picture image = Shoot(c);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    EXPECT_GT(image.DistinctColours(), 1u);

    for (const Box& box : c.screen->captions) {
        const engine::Vector4 p = ToPixels(box);
        EXPECT_GT(image.CountInk(p, kInk), 20) << box.what << " shows its text";
        EXPECT_EQ(InkOnEdge(image, p, box.framed), 0) << box.what << ": its text reaches the edge of its box";
    }
    if (c.screen->window.w > 0) {
        const int inside = image.CountInk(ToPixels(c.screen->window), kInk);
        EXPECT_EQ(image.CountInk(engine::Vector4(0, 0, 1280, 720), kInk) - inside, 0)
            << "text outside the " << c.screen->window.what;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TitleScreenshotTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.screen->name) + (info.param.language == 0 ? "English" : "Japanese");
                         });

}  // namespace
