#include "engine/backends/sdl/TextLayout.h"

namespace engine::sdl {

namespace {

// The code point starting at byte i and the byte after it; a stray byte counts as one character.
char32_t Decode(std::string_view s, size_t i, size_t& next) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 1;
    if (i + length > s.size()) length = 1;
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            length = 1;
            cp = b0;
            break;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    next = i + length;
    return cp;
}

// The code point that ends just before byte i.
char32_t DecodeBefore(std::string_view s, size_t i) {
    size_t start = i - 1;
    while (start > 0 && i - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    size_t next = 0;
    const char32_t cp = Decode(s, start, next);
    return next == i ? cp : static_cast<unsigned char>(s[i - 1]);
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t'; }

size_t TrimEnd(std::string_view s, size_t begin, size_t end) {
    while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\r')) --end;
    return end;
}

// May a line end at byte p (between the characters around it)?
bool BreakAllowedAt(std::string_view s, size_t p, size_t paragraphEnd) {
    if (p == 0 || p >= paragraphEnd) return false;
    const char32_t before = DecodeBefore(s, p);
    size_t next = 0;
    const char32_t after = Decode(s, p, next);
    if (IsSpace(before) && !IsSpace(after)) return true;
    return IsCjk(before) || IsCjk(after);
}

void PushLine(std::string_view s, size_t begin, size_t end, const TextMeasure& measure, std::vector<TextLine>& lines) {
    end = TrimEnd(s, begin, end);
    lines.push_back(TextLine{begin, end, end > begin ? measure.Width(s.substr(begin, end - begin)) : 0});
}

void LayOutParagraph(std::string_view s, size_t begin, size_t end, int maxWidth, bool wrap,
                     const TextMeasure& measure, std::vector<TextLine>& lines) {
    if (!wrap || maxWidth <= 0) {
        PushLine(s, begin, end, measure, lines);
        return;
    }
    size_t lineStart = begin;
    while (true) {
        size_t fitEnd = lineStart;        // everything up to here fits
        size_t lastBreak = lineStart;     // the last place the line may end, within what fits
        size_t pos = lineStart;
        while (pos < end) {
            size_t next = 0;
            Decode(s, pos, next);
            const size_t trimmed = TrimEnd(s, lineStart, next);
            const int width = trimmed > lineStart ? measure.Width(s.substr(lineStart, trimmed - lineStart)) : 0;
            if (width > maxWidth && fitEnd > lineStart) break;
            fitEnd = next;
            if (BreakAllowedAt(s, next, end)) lastBreak = next;
            pos = next;
        }
        if (fitEnd >= end) {
            PushLine(s, lineStart, end, measure, lines);
            return;
        }
        // End at the last allowed break; a word wider than the line is cut where it stops fitting.
        const size_t lineEnd = lastBreak > lineStart ? lastBreak : fitEnd;
        PushLine(s, lineStart, lineEnd, measure, lines);
        lineStart = lineEnd;
        while (lineStart < end && (s[lineStart] == ' ' || s[lineStart] == '\t')) ++lineStart;
        if (lineStart >= end) return;
    }
}

}  // namespace

bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||   // radicals, punctuation, kana, CJK ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||   // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF) ||   // full-width forms
           (cp >= 0x20000 && cp <= 0x2FFFF);  // supplementary ideographs
}

void LayOutLines(std::string_view text, int maxWidth, bool wrap, const TextMeasure& measure,
                 std::vector<TextLine>& lines) {
    lines.clear();
    size_t begin = 0;
    while (true) {
        const size_t newline = text.find('\n', begin);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        LayOutParagraph(text, begin, end, maxWidth, wrap, measure, lines);
        if (newline == std::string_view::npos) return;
        begin = newline + 1;
    }
}

}  // namespace engine::sdl
