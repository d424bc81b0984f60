/*
 * Checks what Input remembers within a frame and across frames. Buttons and keys have a held state
 * that lasts until release and a pressed mark that lasts one frame; axes add up and go back to
 * zero, while the pointer position stays. The tests play the backend's part: they set values, read
 * them back and move on with BeginFrame, without stepping the runtime.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::Vector2;

// Input::BeginFrame is where one frame ends and the next begins; the tests call it directly.
class InputTest : public qhtest::TestWorld {};

TEST_F(InputTest, AButtonGoesDownForOneFrameIsHeldUntilReleasedAndGoesUpForOneFrame) {
    Input::SetMouseButton(0, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));

    Input::BeginFrame();
    // Backends may report a held button again each frame; a press counts only when the state
    // changes from up to down.
    Input::SetMouseButton(0, true);  // still held: no second press
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::BeginFrame();
    Input::SetMouseButton(0, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeen) {
    Input::SetMouseButton(2, true);
    // The marks for down and up are kept apart from the held state, so a click shorter than a
    // frame is not lost although the button already reads as up.
    Input::SetMouseButton(2, false);
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetMouseButtonUp(2));
    EXPECT_FALSE(Input::GetMouseButton(2));
}

TEST_F(InputTest, ButtonsOutsideTheThreeAreNeverPressed) {
    // The nearest numbers on either side of the valid 0 to 2. Setting them is ignored and reading
    // them gives false, with no exception.
    for (int button : {-1, 3}) {
        Input::SetMouseButton(button, true);
        EXPECT_FALSE(Input::GetMouseButton(button)) << button;
        EXPECT_FALSE(Input::GetMouseButtonDown(button)) << button;
        EXPECT_FALSE(Input::GetMouseButtonUp(button)) << button;
    }
}

TEST_F(InputTest, AxesAddUpWithinAFrameAndStartEachFrameAtNought) {
    Input::AddAxis("Mouse X", 1.5f);
    // Adds to the earlier value instead of replacing it: 1.5 - 0.5 = 1.0.
    Input::AddAxis("Mouse X", -0.5f);
    Input::AddAxis("Mouse Y", 2.0f);
    Input::AddAxis("Mouse ScrollWheel", 0.25f);
    Input::AddAxis("Horizontal", 9.0f);  // no such axis: dropped
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::BeginFrame();
    for (const char* axis : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"}) EXPECT_FLOAT_EQ(Input::GetAxis(axis), 0.0f) << axis;
}

TEST_F(InputTest, AKeyIsDownInTheFrameItWentDownAndHeldUntilItIsLetGo) {
    Input::SetKey("Escape", true);
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_FALSE(Input::GetKey("Return"));

    Input::BeginFrame();
    Input::SetKey("Escape", true);  // repeats of a held key are no new press
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));

    // No BeginFrame comes between this release and the press after it, so both fall in one frame.
    // The release alone is what makes the second press count, unlike the repeat above.
    Input::SetKey("Escape", false);
    EXPECT_FALSE(Input::GetKey("Escape"));
    Input::SetKey("Escape", true);  // pressed again after the release: a new press
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
}

TEST_F(InputTest, ThePointerStaysWhereItWasPutAcrossFrames) {
    Input::SetMousePosition(Vector2(12, 34));
    // Clears the axes and the one-frame marks but must leave the position, since a pointer at rest
    // sends nothing new.
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector2(12, 34));
}

}  // namespace
