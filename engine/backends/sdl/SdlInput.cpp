/*
 * Translates one SDL event at a time into calls on Input. SetSurface supplies the scale and height
 * with which MovePointer turns window coordinates into pixels, so it must follow a resize for
 * positions to be right. Mouse and touch share the pointer and button 0, and the finger fields
 * remember which touch is in charge. A close request stays set once made.
 */
#include "engine/backends/sdl/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace engine::sdl {

void SdlInput::SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // An empty window would divide by zero below, so the last usable scale stays. A 1280 wide
    // window with 2560 pixels gives a scale of 2.
    if (windowWidth <= 0 || windowHeight <= 0) return;
    windowWidth_ = static_cast<float>(windowWidth);
    windowHeight_ = static_cast<float>(windowHeight);
    toPixelsX_ = static_cast<float>(pixelWidth) / windowWidth_;
    toPixelsY_ = static_cast<float>(pixelHeight) / windowHeight_;
    pixelHeight_ = pixelHeight;
}

void SdlInput::MovePointer(float x, float y) {
    // SDL counts y down from the top, Input up from the bottom: at scale 2 and height 1440, y 50
    // becomes 1440 - 100 = 1340.
    Input::SetMousePosition(Vector2(x * toPixelsX_, static_cast<float>(pixelHeight_) - y * toPixelsY_));
}

namespace {
// SDL numbers the middle button 2 and the right one 3, so subtracting 1 would swap them; other
// buttons give -1.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events below carry it
            MovePointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::AddAxis("Mouse X", static_cast<float>(e.motion.xrel) * kAxisPerPixel);
            Input::AddAxis("Mouse Y", -static_cast<float>(e.motion.yrel) * kAxisPerPixel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            MovePointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Input::SetMouseButton(ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            Input::AddAxis("Mouse ScrollWheel", notches * kWheelPerNotch);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Only the listed keys, so that a script can give every key the game may see.
            const char* name = SDL_GetKeyName(e.key.keysym.sym);
            if (!KeyNames::Contains(name)) break;
            // Auto-repeat is dropped, so a held key is set down once, while a release is passed on
            // as it comes.
            if (e.type == SDL_KEYUP) {
                Input::SetKey(name, false);
            } else if (e.key.repeat == 0) {
                Input::SetKey(name, true);
            }
            break;
        }
        // One finger drives the pointer; others are ignored until it lifts.
        case SDL_FINGERDOWN:
            if (fingerDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            // Finger positions run from 0 to 1 across the window, so 0.5 in a 1280 wide window is
            // 640. The pointer moves before the button goes down, so the press lands at the new
            // place.
            MovePointer(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
            Input::SetMouseButton(0, true);
            break;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            MovePointer(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
            Input::AddAxis("Mouse X", e.tfinger.dx * windowWidth_ * kAxisPerPixel);
            Input::AddAxis("Mouse Y", -e.tfinger.dy * windowHeight_ * kAxisPerPixel);
            break;
        case SDL_FINGERUP:
            // Another finger's lift must not release the button the first finger holds.
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            MovePointer(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
            Input::SetMouseButton(0, false);
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
