/*
 * Loads a picture through SDL_image once per path, turns its rows bottom-up and uploads it,
 * handing out the same texture for later requests.
 */
#include "engine/backends/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Debug.h"

namespace engine::sdl {

TextureCache::TextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = GlTexture::FromRgba(1, 1, white, false);
}

const GlTexture& TextureCache::Get(const std::string& file) {
    // An empty texture stored here marks a file that failed, so it gives white without another
    // load or log line.
    if (auto it = textures_.find(file); it != textures_.end()) return it->second ? it->second : white_;

    GlTexture texture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba == nullptr) {
        Debug::LogError("Cannot load the picture " + file + " (" + SDL_GetError() + "); drawing it white");
    } else {
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        flipped_.resize(row * static_cast<size_t>(rgba->h));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            // Rows are copied one at a time because pitch may exceed the packed row size; in a
            // picture 4 high, row 0 goes to row 3.
            std::memcpy(flipped_.data() + static_cast<size_t>(rgba->h - 1 - y) * row, src, row);
        }
        SDL_UnlockSurface(rgba);
        texture = GlTexture::FromRgba(rgba->w, rgba->h, flipped_.data(), true);
    }
    if (rgba != nullptr) SDL_FreeSurface(rgba);
    if (loaded != nullptr) SDL_FreeSurface(loaded);
    auto& slot = textures_[file] = std::move(texture);
    return slot ? slot : white_;
}

}  // namespace engine::sdl
