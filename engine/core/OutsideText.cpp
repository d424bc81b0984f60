#include "engine/core/OutsideText.h"

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of bytes (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when it starts with a byte that begins none.
std::size_t SequenceLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continuation = [&](std::size_t i) { return i < bytes.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The excerpt and how many bytes of text it leaves out.
std::string Cut(std::string_view text, std::size_t& leftOut) {
    std::string excerpt;
    std::size_t used = 0;
    while (used < text.size()) {
        const std::size_t length = SequenceLength(text.substr(used));
        const std::size_t taken = length == 0 ? 1 : length;
        if (used + taken > OutsideText::kMaxQuotedBytes) break;
        if (length == 0 || (length == 1 && IsControl(static_cast<unsigned char>(text[used])))) {
            excerpt += kReplacement;
        } else {
            excerpt.append(text.substr(used, length));
        }
        used += taken;
    }
    leftOut = text.size() - used;
    return excerpt;
}

std::string LeftOut(std::size_t bytes) {
    return bytes == 0 ? "" : "\xE2\x80\xA6 (" + std::to_string(bytes) + " more bytes)";
}

}  // namespace

std::string OutsideText::Excerpt(std::string_view text) {
    std::size_t leftOut = 0;
    std::string excerpt = Cut(text, leftOut);
    return excerpt + LeftOut(leftOut);
}

std::string OutsideText::Quote(std::string_view text) {
    std::size_t leftOut = 0;
    const std::string excerpt = Cut(text, leftOut);
    return "\"" + excerpt + "\"" + LeftOut(leftOut);
}

}  // namespace engine
