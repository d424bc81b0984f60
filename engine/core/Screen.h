#pragma once

namespace engine {

// Size of the drawable area in pixels; set by the backend (headless: 1920x1080).
struct Screen {
    static inline int width = 1920;
    static inline int height = 1080;
};

}  // namespace engine
