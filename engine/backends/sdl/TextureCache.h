#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/GlTexture.h"

namespace engine::sdl {

// Pictures by file: decoded with SDL2_image on first use and kept. A file that cannot be read is
// logged once and drawn as plain white (so its colour still shows).
class TextureCache {
public:
    TextureCache();

    const GlTexture& Get(const std::string& file);
    const GlTexture& White() const { return white_; }

private:
    GlTexture white_;
    std::unordered_map<std::string, GlTexture> textures_;  // empty texture: the file failed
    std::vector<uint8_t> flipped_;                        // rows turned bottom-up for upload
};

}  // namespace engine::sdl
