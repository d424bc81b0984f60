// The outline glow as a player sees it: drawn in a real window (a private Xvfb server) around the
// object on the outline layer, and nowhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/Layer.h"
#include "tests/game/play/OutlineTestScene.h"
#include "tests/support/Picture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using qhtest::Rgb;

// True when the pixel shows the glow: green to yellow, well above the grey around it.
bool Glows(const Rgb& c) { return c.g > 150 && c.g - c.b > 80; }
// True when the pixel is plain grey (no tint).
bool Grey(const Rgb& c) { return std::abs(c.r - c.g) < 8 && std::abs(c.g - c.b) < 8; }

class OutlineGlowScreenshotTest : public ::testing::Test {
protected:
    qhtest::WindowTestFolder folder{"qh-glow-"};
    const fs::path& dir = folder.path();
};

TEST_F(OutlineGlowScreenshotTest, TheObjectOnTheOutlineLayerGlowsAndTheOtherDoesNot) {
    glm::mat4 view(1.0f);
    const qhtest::Picture shot = qhtest::RunInWindow(
        dir, "GlowTest",
        [&] {
            engine::Camera* camera = qhtest::MakeOutlineTestCamera();
            qhtest::MakeOutlineTestBox("Glowing", Vector3(-1.2f, 0, 0), Quenhollow::Layer::Outline);
            qhtest::MakeOutlineTestBox("Plain", Vector3(1.2f, 0, 0), Quenhollow::Layer::Default);
            view = qhtest::ViewProjection(*camera);
        },
        20, qhtest::VirtualDisplay::Kind::Xvfb, QH_SHADERS_DIR);
    ASSERT_EQ(shot.width, 1280);
    const Vector2 glowingEdge = qhtest::OnScreen(view, Vector3(-1.7f, 0, -0.5f), shot);
    const Vector2 plainEdge = qhtest::OnScreen(view, Vector3(1.7f, 0, -0.5f), shot);
    const Vector2 glowingMiddle = qhtest::OnScreen(view, Vector3(-1.2f, 0, -0.5f), shot);
    // Just outside the glowing box: the glow, above and beside it.
    EXPECT_TRUE(Glows(shot.At(glowingEdge - Vector2(6, 0)))) << shot.At(glowingEdge - Vector2(6, 0)).g;
    const Vector2 glowingTop = qhtest::OnScreen(view, Vector3(-1.2f, 0.5f, -0.5f), shot);
    EXPECT_TRUE(Glows(shot.At(glowingTop + Vector2(0, 6))));
    // It fades out: far from the box the background is plain again.
    EXPECT_TRUE(Grey(shot.At(glowingEdge - Vector2(80, 0))));
    // Nothing over the box itself, nothing around the other one.
    EXPECT_TRUE(Grey(shot.At(glowingMiddle)));
    EXPECT_TRUE(Grey(shot.At(plainEdge + Vector2(6, 0))));
    const Vector2 plainTop = qhtest::OnScreen(view, Vector3(1.2f, 0.5f, -0.5f), shot);
    EXPECT_TRUE(Grey(shot.At(plainTop + Vector2(0, 6))));
}

}  // namespace
