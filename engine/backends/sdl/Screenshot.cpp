/*
 * Copies the back buffer into memory with glReadPixels, rebuilds it row by row in a second buffer,
 * and lends that buffer to an SDL surface for SDL_image to write out. It needs the GL context
 * current and leaves framebuffer 0 bound.
 */
#include "engine/backends/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine::sdl {

void SaveScreenshot(const std::string& file, int width, int height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("cannot save the screenshot " + file + ": the window is empty");
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        uint8_t* out = topDown.data() + static_cast<size_t>(y) * row;
        // OpenGL hands over the bottom row first, while the surface wants the top one first: with
        // height 3, output row 0 comes from input row 2.
        std::memcpy(out, bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row);
        for (size_t x = 3; x < row; x += 4) out[x] = 255;
    }
    // The surface only borrows topDown's pixels, so that vector must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32,
                                                              static_cast<int>(row), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::runtime_error("cannot save the screenshot " + file + ": " + SDL_GetError());
    const int result = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot save the screenshot " + file + ": " + IMG_GetError());
}

}  // namespace engine::sdl
