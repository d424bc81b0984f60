/*
 * Checks that the static Screen answers come from the backend by way of the live runtime. The size
 * is read when a runtime is made and again by each frame, so a change in the backend shows only
 * after a Step. With no runtime alive the query throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Screen;
using engine::ScreenSize;

class ScreenTest : public qhtest::TestWorld {};

TEST_F(ScreenTest, TheScreenIsTheBackendsFromTheRuntimesMakingAndFollowsAResizeFromTheNextFrame) {
    EXPECT_EQ(Screen::size(), (ScreenSize{1920, 1080}));  // the headless backend's

    // Ended first, because a plain assignment would build the new runtime while the old one still
    // lived.
    runtime.reset();
    backend->SetScreenSize({800, 600});
    engine::Runtime::Options options;
    options.dataDir = dataDir.string();
    runtime = std::make_unique<engine::Runtime>(options, *backend);
    int builtWith = 0;
    BuildScene([&] { builtWith = Screen::width(); });
    EXPECT_EQ(builtWith, 800);  // the first scene already sees the window's size

    backend->SetScreenSize({1000, 500});
    EXPECT_EQ(Screen::height(), 600);  // until the frame reads the backend again
    Step();
    EXPECT_EQ(Screen::size(), (ScreenSize{1000, 500}));
    // The expected scale is the height's share, 500 / 1080 = 0.463, not the width's 1000 / 1920 =
    // 0.521.
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleToScreen(), 500.0f / 1080.0f);

    runtime.reset();
    EXPECT_THROW(Screen::width(), std::logic_error);
}

}  // namespace
