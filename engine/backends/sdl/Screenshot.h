#pragma once
#include <string>

namespace engine::sdl {

// Saves what the screen's back buffer holds (width x height pixels) as a PNG file: read before
// the buffers swap, rows turned top-down, alpha forced opaque. Throws std::runtime_error naming
// the file when it cannot be written.
void SaveScreenshot(const std::string& file, int width, int height);

}  // namespace engine::sdl
