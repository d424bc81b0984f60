#include "engine/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace engine::json {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at text[i], or, with `valid` false, the length of its
// maximal ill-formed part (at least 1), which becomes a single U+FFFD.
struct Utf8Sequence {
    std::size_t length;
    bool valid;
};

Utf8Sequence ScanUtf8(std::string_view text, std::size_t i) {
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byteAt(i);
    std::size_t continuation = 0;
    // The allowed range of the second byte rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return {1, true};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t k = 1; k <= continuation; ++k) {
        if (i + k >= text.size()) return {k, false};
        const unsigned char b = byteAt(i + k);
        if (b < low || b > high) return {k, false};
        low = 0x80;
        high = 0xBF;
    }
    return {continuation + 1, true};
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

template <class T>
void AppendShortest(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no NaN or infinity
        return;
    }
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0 and lose the sign
        return;
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

}  // namespace

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\')
                AppendEscaped(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const Utf8Sequence sequence = ScanUtf8(text, i);
        if (sequence.valid)
            out.append(text.substr(i, sequence.length));
        else
            out += kReplacementCharacter;
        i += sequence.length;
    }
    out += '"';
}

void AppendNumber(std::string& out, std::int32_t value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void AppendNumber(std::string& out, float value) { AppendShortest(out, value); }

void AppendNumber(std::string& out, double value) { AppendShortest(out, value); }

}  // namespace engine::json
