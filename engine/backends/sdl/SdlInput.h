#pragma once
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace engine::sdl {

// Turns SDL's events into the engine's input: mouse motion into "Mouse X"/"Mouse Y" (y up), the
// left/right/middle buttons into mouse buttons 0/1/2, the wheel into "Mouse ScrollWheel", keys by
// SDL's key names, one finger of a touch screen as the mouse, and the pointer position in pixels
// with the origin at the lower left.
class SdlInput {
public:
    static constexpr float kAxisPerPixel = Input::kAxisPerPixel;
    static constexpr float kWheelPerNotch = 0.1f;

    // Window size in SDL's coordinates and in drawable pixels (they differ on high-DPI screens).
    void SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    void Handle(const SDL_Event& event);
    bool closeRequested() const { return closeRequested_; }

private:
    void MovePointer(float windowX, float windowY);

    float toPixelsX_ = 1.0f, toPixelsY_ = 1.0f;
    int pixelHeight_ = 720;
    float windowWidth_ = 1280.0f, windowHeight_ = 720.0f;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool closeRequested_ = false;
};

}  // namespace engine::sdl
