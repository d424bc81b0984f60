#include "engine/backends/sdl/TextCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

// Widths from SDL_ttf; the text needs a terminating zero, so it goes through a reused buffer.
class FontMeasure final : public TextMeasure {
public:
    FontMeasure(TTF_Font* font, std::string& scratch) : font_(font), scratch_(scratch) {}
    int Width(std::string_view utf8) const override {
        scratch_.assign(utf8);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font_, scratch_.c_str(), &w, &h) != 0) return 0;
        return w;
    }

private:
    TTF_Font* font_;
    std::string& scratch_;
};

// 0 left, 1 centre, 2 right.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }

constexpr int kMaxTextureSide = 8192;

// Adds a rendered line's alpha at (left, top) (top-down rows) to coverage (width x height, bottom
// row first), keeping the larger value where both have ink.
void MergeCoverage(SDL_Surface* line, int left, int top, int width, int height, std::vector<uint8_t>& coverage) {
    const SDL_PixelFormat* f = line->format;
    if (f->BytesPerPixel != 4 || f->Amask == 0) return;  // the blended renderer always gives 32-bit ARGB
    SDL_LockSurface(line);
    for (int y = 0; y < line->h; ++y) {
        const int row = top + y;
        if (row < 0 || row >= height) continue;
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) +
                                                           static_cast<size_t>(y) * line->pitch);
        uint8_t* out = coverage.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width);
        for (int x = 0; x < line->w; ++x) {
            const int at = left + x;
            if (at < 0 || at >= width) continue;
            const auto alpha = static_cast<uint8_t>((in[x] & f->Amask) >> f->Ashift);
            out[at] = std::max(out[at], alpha);
        }
    }
    SDL_UnlockSurface(line);
}

}  // namespace

const TextImage& TextCache::Get(int64_t owner, const TextRequest& r) {
    Entry& e = entries_[owner];
    e.lastUsed = frame_;
    const bool same = e.rendered && e.text == r.text && e.pixelSize == r.pixelSize && e.bold == r.bold &&
                      e.maxWidth == r.maxWidth && e.wrap == r.wrap && e.alignment == r.alignment;
    if (!same) {
        e.text.assign(r.text);
        e.pixelSize = r.pixelSize;
        e.bold = r.bold;
        e.maxWidth = r.maxWidth;
        e.wrap = r.wrap;
        e.alignment = r.alignment;
        Render(e);
    }
    return e.image;
}

void TextCache::Render(Entry& e) {
    e.rendered = true;
    e.texture = GlTexture();
    e.image = TextImage{};
    TTF_Font* font = e.pixelSize > 0 ? fonts_.Get(e.pixelSize, e.bold) : nullptr;
    if (font == nullptr || e.text.empty()) return;

    const FontMeasure measure(font, scratch_);
    LayOutLines(e.text, e.maxWidth, e.wrap, measure, lines_);
    int width = 0;
    for (const TextLine& line : lines_) width = std::max(width, line.width);
    // Lines are lineSkip apart; a rendered line may reach below that (descenders), so the texture
    // is as tall as the lowest one needs.
    const int lineSkip = TTF_FontLineSkip(font);
    const SDL_Color white{255, 255, 255, 255};
    rendered_.clear();
    int height = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& line = lines_[i];
        SDL_Surface* surface = nullptr;
        if (line.end > line.begin) {
            scratch_.assign(e.text, line.begin, line.end - line.begin);
            surface = TTF_RenderUTF8_Blended(font, scratch_.c_str(), white);
        }
        rendered_.push_back(surface);
        if (surface != nullptr) width = std::max(width, surface->w);
        height = std::max(height, static_cast<int>(i) * lineSkip + (surface != nullptr ? surface->h : lineSkip));
    }
    height = std::min(height, kMaxTextureSide);
    width = std::min(width, kMaxTextureSide);
    if (width <= 0 || height <= 0) {
        for (SDL_Surface* surface : rendered_) SDL_FreeSurface(surface);
        rendered_.clear();
        return;
    }
    // Lines overlap where one's descenders reach into the next one's rows: each line's coverage
    // is merged into what is there (the larger wins), never copied over it. Bottom row first.
    coverage_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    const int column = Column(e.alignment);
    for (size_t i = 0; i < rendered_.size(); ++i) {
        SDL_Surface* surface = rendered_[i];
        if (surface == nullptr) continue;
        const int left = column == 0 ? 0 : column == 1 ? (width - surface->w) / 2 : width - surface->w;
        MergeCoverage(surface, left, static_cast<int>(i) * lineSkip, width, height, coverage_);
        SDL_FreeSurface(surface);
    }
    rendered_.clear();

    e.texture = GlTexture::FromAlpha(width, height, coverage_.data());
    e.image = TextImage{&e.texture, width, height};
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine::sdl
