#include "engine/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine::json {

namespace {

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
    // Not ASCII-only, so Japanese stays readable in the file; `replace` turns each ill-formed UTF-8
    // sequence into one U+FFFD instead of throwing.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendNumber(std::string& out, std::int32_t value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void AppendNumber(std::string& out, float value) { AppendShortest(out, value); }

void AppendNumber(std::string& out, double value) { AppendShortest(out, value); }

}  // namespace engine::json
