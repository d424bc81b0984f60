#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::sdl {

// How wide a run of text is drawn, in pixels (the font's measure; tests use a fixed one).
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int Width(std::string_view utf8) const = 0;
};

// One laid-out line: bytes [begin, end) of the text, trailing spaces left out, and its width.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    int width = 0;
};

// Breaks UTF-8 text into lines: at every '\n', and (when wrap) wherever the next piece would pass
// maxWidth: after spaces between words, or at any character boundary next to a Japanese (CJK)
// character; a word longer than the whole width is cut between characters. `lines` is reused.
void LayOutLines(std::string_view text, int maxWidth, bool wrap, const TextMeasure& measure,
                 std::vector<TextLine>& lines);

// True for the characters of Chinese, Japanese and Korean writing, which break anywhere.
bool IsCjk(char32_t codepoint);

}  // namespace engine::sdl
