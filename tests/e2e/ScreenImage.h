#pragma once
// A screenshot the game saved, read back for checks on what a player would see.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace qhtest {

struct ScreenImage {
    int width = 0, height = 0;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};

    // Red, green, blue of a pixel (origin top left).
    void Rgb(int x, int y, Uint8& r, Uint8& g, Uint8& b) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), surface->format, &r, &g, &b);
    }
    static bool Bright(Uint8 r, Uint8 g, Uint8 b) { return r > 180 && g > 180 && b > 180; }
    // Pixels in a rectangle light enough to be the labels' text.
    int BrightPixels(int x0, int y0, int w, int h) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                Uint8 r, g, b;
                Rgb(x, y, r, g, b);
                n += Bright(r, g, b) ? 1 : 0;
            }
        return n;
    }
    // True when every sampled pixel has the colour of the top left one.
    bool Flat() const {
        Uint8 r0, g0, b0;
        Rgb(0, 0, r0, g0, b0);
        for (int y = 0; y < height; y += 7)
            for (int x = 0; x < width; x += 7) {
                Uint8 r, g, b;
                Rgb(x, y, r, g, b);
                if (r != r0 || g != g0 || b != b0) return false;
            }
        return true;
    }
};

// The PNG at file, or an image without a surface when it cannot be read.
inline ScreenImage LoadScreenImage(const std::filesystem::path& file) {
    ScreenImage image;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (raw == nullptr) return image;
    image.surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(raw);
    image.width = image.surface->w;
    image.height = image.surface->h;
    return image;
}

}  // namespace qhtest
