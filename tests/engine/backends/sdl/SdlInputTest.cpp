/*
 * Feeds hand-built SDL events to SdlInput and reads the outcome through the static Input queries.
 * The two meet in state held by the runtime that TestWorld sets up, so a test needs no link
 * between them beyond the fixture. Input::BeginFrame is the frame boundary: presses, releases and
 * axis sums belong to one frame, while held buttons and keys carry over. A test that checks an
 * edge after an earlier one therefore has to begin a new frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/backends/sdl/SdlInput.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::sdl::SdlInput;

// A fresh runtime per test holds the input that SdlInput writes.
class SdlInputTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Window size comes first, drawable size second. With both equal, a pointer position is
        // only flipped: window y 200 becomes 720 - 200 = 520.
        input.SetSurface(1280, 720, 1280, 720);
    }

    // Positions and steps are in window pixels with y growing downwards, as SDL reports them. The
    // which argument names the mouse, and SDL_TOUCH_MOUSEID there marks an event SDL made from a
    // touch.
    static SDL_Event Motion(int x, int y, int dx, int dy, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        return e;
    }
    static SDL_Event Button(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Positions and steps are fractions of the window measured from the top left, unlike the
    // pixels of the mouse events, so they must be multiplied by the surface size.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.dx = dx;
        e.tfinger.dy = dy;
        return e;
    }

    SdlInput input;
};

TEST_F(SdlInputTest, MouseMotionBecomesSmallAxesWithYUpAndAPointerFromTheLowerLeft) {
    input.Handle(Motion(100, 200, 10, -5));
    input.Handle(Motion(104, 200, 4, 0));
    // Steps within a frame add up at a tenth per pixel: (10 + 4) * 0.1 = 1.4. SDL's -5 is a move
    // upwards and gives +0.5. The pointer is not summed, it takes the last event's position.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.5f);
    EXPECT_EQ(Input::mousePosition(), engine::Vector2(104, 520));
}

TEST_F(SdlInputTest, AnOrdinaryDragStaysWellInsideTheLooksFrameBound) {
    // 30 pixels in one frame is a brisk drag; the look drops frames beyond 3.8.
    input.Handle(Motion(0, 0, 30, 30));
    // At a tenth per pixel the drag gives 3.0. A scale above about 0.126 would break the bound.
    EXPECT_LT(std::abs(Input::GetAxis("Mouse X")), 3.8f);
    EXPECT_LT(std::abs(Input::GetAxis("Mouse Y")), 3.8f);
}

TEST_F(SdlInputTest, OnAHighDensityScreenThePointerIsInDrawablePixels) {
    // Each window pixel now covers two drawable ones, so x is 100 * 2 = 200 and y is 720 - 50 * 2
    // = 620.
    input.SetSurface(640, 360, 1280, 720);
    input.Handle(Motion(100, 50, 0, 0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector2(200, 620));
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one from SDL's number would
// swap them.
TEST_F(SdlInputTest, ButtonsMapLeftRightMiddleToZeroOneTwo) {
    input.Handle(Button(true, SDL_BUTTON_LEFT, 10, 20));
    input.Handle(Button(true, SDL_BUTTON_RIGHT, 10, 20));
    input.Handle(Button(true, SDL_BUTTON_MIDDLE, 10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_EQ(Input::mousePosition(), engine::Vector2(10, 700));
    Input::BeginFrame();
    input.Handle(Button(false, SDL_BUTTON_LEFT, 10, 20));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(SdlInputTest, TheWheelGivesATenthPerNotchAndHonoursFlippedDirection) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.preciseY = 1.0f;
    input.Handle(e);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
    Input::BeginFrame();
    // Only preciseY is changed and the whole-number y stays at 1, so -0.2 shows that preciseY is
    // the one read: y would give -0.1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.preciseY = 2.0f;
    input.Handle(e);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
}

TEST_F(SdlInputTest, KeysGoByTheirSdlNamesAndHeldRepeatsAreNotNewPresses) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    input.Handle(e);
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    Input::BeginFrame();
    // SDL keeps sending SDL_KEYDOWN with repeat set while a key is held. Such an event must leave
    // the key held without raising a second press.
    e.key.repeat = 1;
    input.Handle(e);
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    input.Handle(e);
    EXPECT_FALSE(Input::GetKey("Escape"));
}

// A script is checked against the same list, so every key a script may give is one a player can
// press, by the very name the window library reports for it.
TEST_F(SdlInputTest, EveryListedKeyComesThroughByItsNameAndNoOtherKeyDoes) {
    for (const std::string_view name : engine::KeyNames::All()) {
        // A string_view need not end in a null character, which SDL_GetKeyFromName relies on,
        // hence the copy.
        const std::string text(name);
        const SDL_Keycode code = SDL_GetKeyFromName(text.c_str());
        ASSERT_NE(code, SDLK_UNKNOWN) << text;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        input.Handle(e);
        EXPECT_TRUE(Input::GetKeyDown(text)) << text;
    }
    Input::BeginFrame();
    SDL_Event shift{};
    shift.type = SDL_KEYDOWN;
    shift.key.keysym.sym = SDLK_LSHIFT;
    input.Handle(shift);
    // SDL itself calls this key "Left Shift", so a false result means the key was kept out, not
    // that the query used a wrong name.
    EXPECT_FALSE(Input::GetKeyDown("Left Shift")) << "a name no script line could hold";
}

TEST_F(SdlInputTest, OneFingerActsAsTheMouseAndOthersAreIgnored) {
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Half of 1280 is 640, and a quarter down from the top is 720 - 180 = 540 from the bottom.
    EXPECT_EQ(Input::mousePosition(), engine::Vector2(640, 540));
    Input::BeginFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));           // a second finger
    input.Handle(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f, 0.1f, 0));  // ignored
    input.Handle(Finger(SDL_FINGERMOTION, 7, 0.51f, 0.25f, 0.01f, -0.02f));
    // A finger's step becomes pixels first and then takes the mouse's scale: 0.01 * 1280 * 0.1 =
    // 1.28. Had the second finger's motion counted, 12.8 more would be added.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 0.01f * 1280 * 0.1f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), 0.02f * 720 * 0.1f, 1e-4f);
    // Lifting the ignored finger must not release the button that finger 7 still holds.
    input.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_TRUE(Input::GetMouseButton(0));
    input.Handle(Finger(SDL_FINGERUP, 7, 0.51f, 0.25f));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, MouseEventsSdlMakesFromTouchAreNotCountedTwice) {
    input.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input.Handle(Button(true, SDL_BUTTON_LEFT, 640, 360, SDL_TOUCH_MOUSEID));
    input.Handle(Motion(650, 360, 10, 0, SDL_TOUCH_MOUSEID));
    // The finger went down without a step, so the 10 pixels of the touch-made motion would show
    // here as 1.0.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    Input::BeginFrame();
    input.Handle(Button(false, SDL_BUTTON_LEFT, 640, 360, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(Input::GetMouseButton(0));  // still held: only the finger's lift releases it
}

TEST_F(SdlInputTest, QuitOrClosingTheWindowAsksToClose) {
    // The window event and the quit event go to separate objects, so that a request raised by one
    // cannot hide a failure of the other.
    SdlInput closing;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    closing.Handle(e);
    EXPECT_TRUE(closing.closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit);
    EXPECT_TRUE(input.closeRequested());
}

}  // namespace
