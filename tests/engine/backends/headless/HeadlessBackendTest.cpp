/*
 * Checks the backend that runs without a window: its fixed clock, its recorded drawing and its
 * refusal to save pictures. The tests step the runtime of the base world and then read the global
 * time values or the renderer's list of steps for the last frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::HeadlessBackend;
using engine::Time;

class HeadlessBackendTest : public qhtest::TestWorld {};

TEST_F(HeadlessBackendTest, EveryFrameIsOneSixtiethOfASecondSoSixtyFramesAreOneSecond) {
    BuildScene([] {});
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Step();  // the runtime asks the backend's clock
        // The delta is compared exactly, since every frame must get the same constant; only the
        // sum below needs a tolerance for rounding.
        ASSERT_EQ(Time::unscaledDeltaTime, HeadlessBackend::kStep) << frame;
    }
    EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-5);
}

TEST_F(HeadlessBackendTest, ItNeverAsksToCloseAndDrawsEachFrameWithItsRecordingRenderer) {
    BuildScene([] { engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->isMain = true; });
    runtime->Step();
    EXPECT_FALSE(backend->CloseRequested());
    EXPECT_FALSE(runtime->CloseRequested());
    const auto& steps = backend->renderer().lastFrame();
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                            [](const engine::RenderStep& s) { return s.kind == engine::RenderStep::Kind::RenderCamera; }));
}

TEST_F(HeadlessBackendTest, AScreenshotIsRefusedWithAMessageNamingTheFile) {
    try {
        backend->SaveScreenshot("shot.png");
        // Reached only when no exception was thrown.
        FAIL() << "a headless screenshot was saved";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("shot.png"), std::string::npos) << e.what();
    }
}

}  // namespace
