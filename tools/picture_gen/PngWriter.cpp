/*
 * Copies a canvas into an SDL surface and saves that as a PNG, turning SDL failures into
 * exceptions that name the file.
 */
#include "PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace picture_gen {

void PngWriter::Write(const Canvas& canvas, const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    // The deleter frees the surface on every way out, including the throw after a failed save.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(file.string() + ": cannot make a surface: " + SDL_GetError());
    }
    const std::vector<std::uint8_t> pixels = canvas.ToRgba8();
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.Width()) * 4;
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are copied one by one because the surface's pitch may be larger than the width * 4
        // bytes of a packed canvas row.
        std::memcpy(target + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                    pixels.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error(file.string() + ": cannot be written: " + IMG_GetError());
    }
}

}  // namespace picture_gen
