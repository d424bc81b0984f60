#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine::sdl {

// The interface font, "IPAPGothic" (Debian's fonts-ipafont-gothic, which covers English and
// Japanese), found through fontconfig and opened once per pixel size and weight. Without it the
// closest Japanese-capable font fontconfig offers is used; without any font, text is not drawn
// (both said once in the log).
class FontSet {
public:
    static constexpr const char* kFamily = "IPAPGothic";

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    const std::string& file() const { return file_; }
    // The font at that pixel size, or null when no font could be opened.
    TTF_Font* Get(int pixelSize, bool bold);

private:
    struct Opened {
        int pixelSize;
        bool bold;
        TTF_Font* font;
    };
    std::string file_;
    bool failed_ = false;
    std::vector<Opened> fonts_;
};

}  // namespace engine::sdl
