// The outline glow keeps its look: each view is drawn in a real window (a private Xvfb server,
// software GL) on a fixed clock, with the interface hidden, and compared with the picture kept in
// docs/screenshots/. Run with QH_WRITE_GLOW_PICTURES=1 to write the pictures anew.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/Register.h"
#include "game/play/Layer.h"
#include "tests/game/play/OutlineTestScene.h"
#include "tests/support/Picture.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr float kStep = 1.0f / 60.0f;  // a fixed clock: the pulse has the same colour in every run
constexpr int kFrames = 45;            // 0.75 s: the pulse half way back from yellow

fs::path PictureDir() { return fs::path(QH_SOURCE_ASSETS).parent_path() / "docs" / "screenshots"; }

// A view to draw: the scene, what to change before the last frames, and the window size.
struct GlowView {
    const char* name;
    std::function<void(engine::Runtime&)> registerScene;  // registers "GlowView" or the game
    const char* scene;
    std::function<void()> adjust;  // after 30 frames (a turn, a zoom), or nothing
    int resizeWidth = 0, resizeHeight = 0;  // the window is resized after 30 frames when set
};

void PrintTo(const GlowView& view, std::ostream* out) { *out << view.name; }

// Hides every canvas, so the picture shows the world and its glow only, whatever the interface's
// layout.
void HideInterface() {
    for (const auto& obj : engine::World::Current().activeScene()->objects())
        if (auto* canvas = obj->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
}

qhtest::Picture Shoot(const GlowView& view, const fs::path& dir) {
    qhtest::VirtualDisplay display(qhtest::VirtualDisplay::Kind::Xvfb);
    engine::SdlBackend::Options options;
    options.vsync = false;
    options.shaderDirectory = QH_SHADERS_DIR;
    options.screenshotFile = (dir / "shot.png").string();
    options.screenshotFrame = kFrames;
    engine::SdlBackend backend(options);
    {
        engine::Runtime::Options runtimeOptions;
        runtimeOptions.dataDir = (dir / "data").string();
        runtimeOptions.assetRoots = {QH_GENERATED_ASSETS, QH_SOURCE_ASSETS};
        runtimeOptions.logSinks = {};
        engine::Runtime runtime(runtimeOptions, backend);
        view.registerScene(runtime);
        runtime.Start(view.scene);
        for (int frame = 1; frame <= kFrames && !runtime.CloseRequested(); ++frame) {
            if (frame == 30) {
                if (view.adjust) view.adjust();
                if (view.resizeWidth > 0) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), view.resizeWidth, view.resizeHeight);
            }
            if (frame == kFrames) HideInterface();
            runtime.Step(kStep);
        }
    }
    return qhtest::Picture::Load(dir / "shot.png");
}

// The glowing box at x = glowingX beside a plain one.
void BuildBoxes(float glowingX) {
    qhtest::MakeOutlineTestCamera();
    qhtest::MakeOutlineTestBox("Glowing", Vector3(glowingX, 0, 0), Quenhollow::Layer::Outline);
    qhtest::MakeOutlineTestBox("Plain", Vector3(1.2f, 0, 0), Quenhollow::Layer::Default);
    // Glowing boxes out of sight, behind the camera and far off to the side.
    qhtest::MakeOutlineTestBox("Behind", Vector3(0, 0, -8), Quenhollow::Layer::Outline);
    qhtest::MakeOutlineTestBox("Aside", Vector3(-40, 0, 0), Quenhollow::Layer::Outline);
}

std::function<void(engine::Runtime&)> Boxes(float glowingX) {
    return [glowingX](engine::Runtime&) { engine::SceneManager::RegisterScene("GlowView", [glowingX] { BuildBoxes(glowingX); }); };
}

void RegisterGame(engine::Runtime& runtime) { Quenhollow::Register(runtime.registry()); }

// The Corridor seen turned to the right and zoomed in (the wheel narrows the view the same way).
void TurnAndZoom() {
    GameObject* rig = engine::World::Current().activeScene()->FindActive("FPSController");
    ASSERT_NE(rig, nullptr);
    rig->transform()->localRotation = rig->transform()->localRotation * engine::quat::Euler(0.0f, 35.0f, 0.0f);
    auto* camera = rig->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->fieldOfView = 38.0f;
}

// Pixels whose colour differs from the kept picture by more than a rounding step of the
// rasteriser, and the mean difference per channel.
struct Difference {
    int changedPixels = 0;
    double meanPerChannel = 0.0;
};

Difference Compare(const qhtest::Picture& a, const qhtest::Picture& b) {
    Difference d;
    long long sum = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int delta = std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
            sum += delta;
            worst = std::max(worst, delta);
        }
        if (worst > 24) ++d.changedPixels;
    }
    d.meanPerChannel = static_cast<double>(sum) / static_cast<double>(a.pixels.size() / 4 * 3);
    return d;
}

class OutlineGlowLookTest : public ::testing::TestWithParam<GlowView> {
protected:
    qhtest::WindowTestFolder folder{"qh-glow-look-"};
    const fs::path& dir = folder.path();
};

TEST_P(OutlineGlowLookTest, TheGlowLooksAsInTheKeptPicture) {
    const GlowView& view = GetParam();
    const qhtest::Picture shot = Shoot(view, dir);
    ASSERT_FALSE(shot.pixels.empty()) << "no screenshot";
    const fs::path kept = PictureDir() / (std::string("glow-") + view.name + ".png");
    if (std::getenv("QH_WRITE_GLOW_PICTURES") != nullptr) {
        fs::copy_file(dir / "shot.png", kept, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << kept;
    }
    const qhtest::Picture expected = qhtest::Picture::Load(kept);
    ASSERT_FALSE(expected.pixels.empty()) << "no kept picture " << kept;
    ASSERT_EQ(shot.width, expected.width);
    ASSERT_EQ(shot.height, expected.height);
    if (view.resizeWidth > 0) {
        EXPECT_EQ(shot.width, view.resizeWidth);
    }
    const Difference d = Compare(shot, expected);
    std::printf("%s: %d pixels differ, %.3f mean difference per channel\n", view.name, d.changedPixels, d.meanPerChannel);
    // A glow that moved, grew, shrank or changed colour changes thousands of pixels; a glow cut
    // off at a box edge changes a line of them.
    const int pixels = shot.width * shot.height;
    EXPECT_LT(d.changedPixels, pixels / 2000) << d.changedPixels << " pixels differ from " << kept;
    EXPECT_LT(d.meanPerChannel, 0.25) << kept;
}

INSTANTIATE_TEST_SUITE_P(
    Views, OutlineGlowLookTest,
    ::testing::Values(GlowView{"box", Boxes(-1.2f), "GlowView", nullptr},
                      GlowView{"half-off-screen", Boxes(-3.9f), "GlowView", nullptr},
                      GlowView{"corridor", RegisterGame, "Quenhollow_Stage01", nullptr},
                      GlowView{"corridor-turned-zoomed", RegisterGame, "Quenhollow_Stage01", TurnAndZoom},
                      GlowView{"corridor-resized", RegisterGame, "Quenhollow_Stage01", nullptr, 1000, 640}),
    [](const ::testing::TestParamInfo<GlowView>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

}  // namespace
