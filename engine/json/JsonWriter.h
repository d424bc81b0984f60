#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

// `record` as one compact JSON object: keys in the order its field table declares them, no whitespace
// between tokens. R lists its fields with static Fields() (see FieldTable.h). Never throws for bad data:
// invalid UTF-8 in a string is replaced, a NaN or infinity is written as null.
template <class R>
std::string WriteCompact(const R& record) {
    std::string out;
    R::Fields().Write(record, out);
    return out;
}

// Appends `text` as a JSON string, escaped by nlohmann-json: the quotation mark, the backslash and
// U+0000..U+001F are escaped, every other character is copied unchanged (Japanese stays readable in the
// file). Each maximal ill-formed UTF-8 part becomes one U+FFFD, so the output is always valid UTF-8.
void AppendString(std::string& out, std::string_view text);

void AppendNumber(std::string& out, std::int32_t value);
// Floats in the shortest form that reads back to the same value ("0.1", "100", "1e+20").
void AppendNumber(std::string& out, float value);
void AppendNumber(std::string& out, double value);

}  // namespace engine::json
