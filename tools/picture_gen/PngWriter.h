#pragma once

#include "Canvas.h"

#include <filesystem>

namespace picture_gen {

// Saves a canvas as an RGBA PNG file.
class PngWriter {
public:
    // Creates the file's folders as needed; throws with the reason when the file cannot be written.
    static void Write(const Canvas& canvas, const std::filesystem::path& file);
};

}  // namespace picture_gen
