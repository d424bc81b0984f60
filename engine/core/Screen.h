#pragma once

namespace engine {

// The size of a drawable area in pixels.
struct ScreenSize {
    int width = 1920;
    int height = 1080;
    bool operator==(const ScreenSize&) const = default;
};

// Static face of the running runtime's screen: its backend's drawable area as the runtime last
// read it (when it was made, and after each frame's events, so a resized window counts from the
// frame it was resized in).
class Screen {
public:
    static int width() { return size().width; }
    static int height() { return size().height; }
    // The running runtime's (the runtime defines this); throws when there is none.
    static const ScreenSize& size();
};

}  // namespace engine
