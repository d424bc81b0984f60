#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/FontSet.h"
#include "engine/backends/sdl/GlTexture.h"
#include "engine/backends/sdl/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

// What a label asks to be drawn as.
struct TextRequest {
    std::string_view text;
    int pixelSize = 0;
    bool bold = false;
    int maxWidth = 0;  // pixels; lines wrap inside it when wrap is set
    bool wrap = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

// A laid-out label as one coverage texture (white; the colour is applied when drawing).
struct TextImage {
    const GlTexture* texture = nullptr;  // null: nothing to draw
    int width = 0;
    int height = 0;
};

// Laid-out labels, one texture per drawn label (keyed by its owner's instance id), made again only
// when its text, size, weight, wrap width or alignment change. Labels not drawn for a while are
// forgotten.
class TextCache {
public:
    explicit TextCache(FontSet& fonts) : fonts_(fonts) {}

    const TextImage& Get(int64_t owner, const TextRequest& request);
    // Ends a frame: forgets labels not drawn for kForgetAfterFrames frames.
    void EndFrame();

    static constexpr uint64_t kForgetAfterFrames = 60;

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int maxWidth = 0;
        bool wrap = true;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        GlTexture texture;
        TextImage image;
        uint64_t lastUsed = 0;
        bool rendered = false;
    };
    void Render(Entry& entry);

    FontSet& fonts_;
    std::unordered_map<int64_t, Entry> entries_;
    uint64_t frame_ = 1;
    std::vector<TextLine> lines_;
    std::string scratch_;
    std::vector<uint8_t> coverage_;
    std::vector<SDL_Surface*> rendered_;  // one line each, while a label is made
};

}  // namespace engine::sdl
