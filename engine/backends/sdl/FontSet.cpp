/*
 * Finds a font file through fontconfig at construction and opens it through SDL_ttf on demand,
 * keeping each size and weight in fonts_ for reuse. Once failed_ is set it stays set, and Get
 * opens nothing more and logs nothing more. The fonts handed out belong to the set: callers must
 * not close them or use them after it is gone.
 */
#include "engine/backends/sdl/FontSet.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "engine/core/Debug.h"

namespace engine::sdl {

namespace {

// The file fontconfig picks for a pattern, and whether its family is the one asked for.
std::string MatchFont(const char* pattern, const char* family, bool& exact) {
    exact = false;
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (pat == nullptr) return file;
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match != nullptr) {
        FcChar8* path = nullptr;
        // The path belongs to the match, so it is copied into file before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcChar8* name = nullptr;
        // fontconfig answers with its nearest font even when the family is not installed, so only
        // a name comparison shows an exact match. A font may list several family names, hence the
        // loop.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            if (family != nullptr && std::string(reinterpret_cast<char*>(name)) == family) exact = true;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

}  // namespace

FontSet::FontSet() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    if (FcInit() != FcTrue) {
        Debug::LogError("fontconfig cannot start; interface text is not drawn");
        failed_ = true;
        return;
    }
    bool exact = false;
    file_ = MatchFont(kFamily, kFamily, exact);
    if (!exact) {
        bool unused = false;
        // With no family given, whatever font fontconfig offers is accepted; an empty path means
        // it offered none.
        const std::string fallback = MatchFont("sans-serif:lang=ja", nullptr, unused);
        Debug::LogError(std::string("The font ") + kFamily + " is not installed (Debian package fonts-ipafont-gothic); " +
                        (fallback.empty() ? "interface text is not drawn" : "using " + fallback + " instead"));
        file_ = fallback;
        failed_ = file_.empty();
    }
}

FontSet::~FontSet() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (Opened& opened : fonts_) TTF_CloseFont(opened.font);
    TTF_Quit();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
    // Looked up before failed_ is tested, so sizes opened before a failure keep working.
    for (const Opened& opened : fonts_)
        if (opened.pixelSize == pixelSize && opened.bold == bold) return opened.font;
    if (failed_) return nullptr;
    TTF_Font* font = TTF_OpenFont(file_.c_str(), pixelSize);
    if (font == nullptr) {
        Debug::LogError("Cannot open the font " + file_ + " (" + TTF_GetError() + "); interface text is not drawn");
        failed_ = true;
        return nullptr;
    }
    // Both weights come from the same file, and SDL_ttf thickens the glyphs. The style belongs to
    // the font object, so bold and regular need one each.
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_.push_back(Opened{pixelSize, bold, font});
    return font;
}

}  // namespace engine::sdl
