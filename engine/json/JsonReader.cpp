#include "engine/json/JsonReader.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/OutsideText.h"

namespace engine::json {

namespace {

JsonError Expected(std::string_view what, const Value& got) {
    return JsonError("expected " + std::string(what) + ", got " + detail::Describe(got));
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is what a person needs.
std::string_view WithoutExceptionTag(std::string_view what) {
    if (what.starts_with("[json.exception.")) {
        const auto end = what.find("] ");
        if (end != std::string_view::npos) what.remove_prefix(end + 2);
    }
    return what;
}

// nlohmann ends a syntax error with "last read: '...'" and the bytes of the token it was reading, as
// long as that token was and however broken; the rest of its message is its own.
std::string WithoutTokenFlood(std::string_view message) {
    constexpr std::string_view kLastRead = "last read: ";
    const auto at = message.find(kLastRead);
    if (at == std::string_view::npos) return std::string(message);
    const std::size_t tokenStart = at + kLastRead.size();
    return std::string(message.substr(0, tokenStart)) + OutsideText::Excerpt(message.substr(tokenStart));
}

// Refuses a text nested deeper than kMaxDepth, naming where the limit is passed. One loop over the
// bytes: it counts brackets outside strings, which for valid JSON is exactly the nesting. A text that is
// not valid JSON may be refused here or by the parser; either way it is refused.
void CheckNesting(std::string_view text, std::string_view source) {
    int depth = 0;
    int line = 1;
    std::size_t lineStart = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '\n':
                ++line;
                lineStart = i + 1;
                break;
            case '[':
            case '{':
                if (++depth > kMaxDepth)
                    throw JsonError(std::string(source) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels at line " +
                                    std::to_string(line) + ", column " + std::to_string(i - lineStart + 1));
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

Value ParseText(std::string_view text, std::string_view source) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // nlohmann would quietly skip a second one too; that text is not JSON.
    if (text.starts_with(kByteOrderMark))
        throw JsonError(std::string(source) + ": not valid JSON: a second byte-order mark at the start");
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw JsonError(std::string(source) + ": holds no JSON value");
    CheckNesting(text, source);
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& e) {
        throw JsonError(std::string(source) + ": not valid JSON: " + WithoutTokenFlood(WithoutExceptionTag(e.what())));
    }
}

namespace detail {

std::int32_t ReadInt32(const Value& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Only integer tokens: 3.5 and 3.0 alike are refused rather than cut.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= kMin && n <= kMax) return static_cast<std::int32_t>(n);
    } else {
        throw Expected("an integer", value);
    }
    throw Expected("a 32-bit integer", value);
}

bool ReadBool(const Value& value) {
    if (!value.is_boolean()) throw Expected("a boolean", value);
    return value.get<bool>();
}

double ReadDouble(const Value& value) {
    if (!value.is_number()) throw Expected("a number", value);
    return value.get<double>();
}

float ReadFloat(const Value& value) {
    // Halfway between FLT_MAX and 2^128: from here on a double rounds to infinity as a float.
    constexpr double kFloatOverflow = 0x1.ffffffp127;
    const double d = ReadDouble(value);
    if (std::abs(d) >= kFloatOverflow) throw Expected("a number in float range", value);
    return static_cast<float>(d);
}

const std::string& ReadString(const Value& value) {
    if (!value.is_string()) throw Expected("a string", value);
    return value.get_ref<const std::string&>();
}

void ExpectArray(const Value& value) {
    if (!value.is_array()) throw Expected("an array", value);
}

void ExpectObject(const Value& value) {
    if (!value.is_object()) throw Expected("an object", value);
}

std::string Describe(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null: return "null";
        case Value::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float: return value.dump();
        case Value::value_t::string: return "a string";
        case Value::value_t::array: return "an array";
        case Value::value_t::object: return "an object";
        case Value::value_t::binary:
        case Value::value_t::discarded: break;
    }
    return "no value";
}

std::string KeyContext(std::string_view key, std::string_view label) {
    std::string context = "key " + OutsideText::Quote(key);
    if (!label.empty()) context += " (" + std::string(label) + ")";
    return context;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

void RefuseCaseTwins(const Value& object) {
    // One pass: each key by its lower-case form, so a file of many keys is not compared pair by pair.
    std::unordered_map<std::string, std::string_view> seen;
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::string lower = it.key();
        for (char& c : lower) c = LowerAscii(c);
        const auto [at, added] = seen.emplace(std::move(lower), it.key());
        if (!added)
            throw JsonError("keys " + OutsideText::Quote(at->second) + " and " + OutsideText::Quote(it.key()) +
                            " differ only in letter case; write the key once");
    }
}

}  // namespace detail

}  // namespace engine::json
