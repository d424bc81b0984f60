#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonError.h"

namespace engine::json {

// Parsed JSON keeps its object keys in document order, so that when two keys land on one field
// (say "ID" and "id") the later one wins, as it would for a reader that streams the text.
using Value = nlohmann::ordered_json;

// The deepest nesting of arrays and objects a text may hold; the top-level value is depth 1. A shipped
// file nests a few levels; the limit keeps a hostile or broken file from exhausting the stack.
inline constexpr int kMaxDepth = 64;

// Parses one whole text. A UTF-8 byte-order mark at the start is skipped. Throws JsonError, prefixed
// with `source`, for a text that is empty or blank, nests deeper than kMaxDepth (checked before
// anything is parsed, so no value is built) or is not valid JSON.
Value ParseText(std::string_view text, std::string_view source);

// The records of type R in `text`, one JSON array of objects. R lists its fields with
//   static const engine::json::FieldTable<R>& Fields();   (see FieldTable.h)
// Each record starts as R{}; a field without a key keeps that start value.
template <class R>
std::vector<R> ReadArray(std::string_view text, std::string_view source);

// The one record of type R in `text`, a single JSON object.
template <class R>
R ReadObject(std::string_view text, std::string_view source);

namespace detail {

// Value checks used by the field tables. Each throws JsonError("expected ..., got ...") without any
// context; the callers up the tree prepend item, key, record and source.
std::int32_t ReadInt32(const Value& value);
bool ReadBool(const Value& value);
float ReadFloat(const Value& value);
double ReadDouble(const Value& value);
const std::string& ReadString(const Value& value);
void ExpectArray(const Value& value);
void ExpectObject(const Value& value);

// A short human description of a value for error messages: null, true, 3.5, a string, an array ...
std::string Describe(const Value& value);

// `key "limitTime"`, or `key "limitTime" (label)` when the field has a label.
std::string KeyContext(std::string_view key, std::string_view label);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Throws JsonError naming the first two keys of the object that differ only in ASCII letter case.
void RefuseCaseTwins(const Value& object);

}  // namespace detail

template <class R>
std::vector<R> ReadArray(std::string_view text, std::string_view source) {
    const Value document = ParseText(text, source);
    if (!document.is_array())
        throw JsonError(std::string(source) + ": expected an array of records, got " + detail::Describe(document));

    std::vector<R> records;
    records.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        R record{};
        try {
            R::Fields().Read(document[i], record);
        } catch (const JsonError& e) {
            throw JsonError(std::string(source) + ": record " + std::to_string(i) + ": " + e.what());
        }
        records.push_back(std::move(record));
    }
    return records;
}

template <class R>
R ReadObject(std::string_view text, std::string_view source) {
    const Value document = ParseText(text, source);
    R record{};
    try {
        R::Fields().Read(document, record);
    } catch (const JsonError& e) {
        throw JsonError(std::string(source) + ": " + e.what());
    }
    return record;
}

}  // namespace engine::json
