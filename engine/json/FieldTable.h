#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OutsideText.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace engine::json {

template <class R>
class FieldTable;

// A type that lists its fields, and so can be read and written as a JSON object.
template <class R>
concept Record = requires {
    { R::Fields() } -> std::same_as<const FieldTable<R>&>;
};

namespace detail {

template <class>
inline constexpr bool kUnsupportedMember = false;

// How one member type is read from and written to JSON.
template <class T>
struct Codec {
    static_assert(kUnsupportedMember<T>, "engine::json::FieldTable: no JSON form for this member type");
};

template <>
struct Codec<std::int32_t> {
    static void Read(const Value& value, std::int32_t& out) { out = ReadInt32(value); }
    static void Write(std::string& out, std::int32_t value) { AppendNumber(out, value); }
};

template <>
struct Codec<bool> {
    static void Read(const Value& value, bool& out) { out = ReadBool(value); }
    static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
};

template <>
struct Codec<float> {
    static void Read(const Value& value, float& out) { out = ReadFloat(value); }
    static void Write(std::string& out, float value) { AppendNumber(out, value); }
};

template <>
struct Codec<double> {
    static void Read(const Value& value, double& out) { out = ReadDouble(value); }
    static void Write(std::string& out, double value) { AppendNumber(out, value); }
};

template <>
struct Codec<std::string> {
    static void Read(const Value& value, std::string& out) { out = ReadString(value); }
    static void Write(std::string& out, const std::string& value) { AppendString(out, value); }
};

// JSON null is an absent text or list; anything else must fit T.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& out) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        T item{};
        Codec<T>::Read(value, item);
        out = std::move(item);
    }
    static void Write(std::string& out, const std::optional<T>& value) {
        if (value)
            Codec<T>::Write(out, *value);
        else
            out += "null";
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& out) {
        ExpectArray(value);
        std::vector<T> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            T item{};
            try {
                Codec<T>::Read(value[i], item);
            } catch (const JsonError& e) {
                throw JsonError("item " + std::to_string(i) + ": " + e.what());
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }
    static void Write(std::string& out, const std::vector<T>& items) {
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i != 0) out += ',';
            Codec<T>::Write(out, items[i]);
        }
        out += ']';
    }
};

// A fixed number of items, such as the three numbers of a position.
template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Value& value, std::array<T, N>& out) {
        ExpectArray(value);
        if (value.size() != N)
            throw JsonError("expected an array of " + std::to_string(N) + " items, got " + Describe(value));
        std::array<T, N> items{};
        for (std::size_t i = 0; i < N; ++i) {
            try {
                Codec<T>::Read(value[i], items[i]);
            } catch (const JsonError& e) {
                throw JsonError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        out = items;
    }
    static void Write(std::string& out, const std::array<T, N>& items) {
        out += '[';
        for (std::size_t i = 0; i < N; ++i) {
            if (i != 0) out += ',';
            Codec<T>::Write(out, items[i]);
        }
        out += ']';
    }
};

// Any JSON, kept as it is, for a part whose shape its own reader decides later.
template <>
struct Codec<Value> {
    static void Read(const Value& value, Value& out) { out = value; }
    static void Write(std::string& out, const Value& value) { out += value.dump(); }
};

// A nested record, read and written through its own field table.
template <Record T>
struct Codec<T> {
    static void Read(const Value& value, T& out) { T::Fields().Read(value, out); }
    static void Write(std::string& out, const T& value) { T::Fields().Write(value, out); }
};

}  // namespace detail

// The ordered list of a record type's fields: per field the JSON key, an optional human label (the
// designer's label, shown in error messages) and the two functions that read and write its member.
// Built once, in the record's Fields():
//   static const auto table = FieldTable<LetterMaster>{}
//       .Field("Id", &LetterMaster::Id)
//       .Field("Description", &LetterMaster::Description);
//   return table;
template <class R>
class FieldTable {
public:
    struct Entry {
        std::string name;
        std::string label;
        std::function<void(const Value&, R&)> read;
        std::function<void(const R&, std::string&)> write;
    };

    template <class M>
    FieldTable& Field(std::string_view name, M R::*member, std::string_view label = {}) & {
        for (const Entry& entry : entries_)
            if (entry.name == name)
                throw std::logic_error("engine::json::FieldTable: field \"" + std::string(name) + "\" declared twice");
        entries_.push_back(Entry{
            std::string(name),
            std::string(label),
            [member](const Value& value, R& record) { detail::Codec<M>::Read(value, record.*member); },
            [member](const R& record, std::string& out) { detail::Codec<M>::Write(out, record.*member); },
        });
        return *this;
    }

    // On a temporary the chain hands the table on by value, so `const auto& t = FieldTable<R>{}.Field(...)`
    // cannot dangle.
    template <class M>
    FieldTable Field(std::string_view name, M R::*member, std::string_view label = {}) && {
        Field(name, member, label);
        return std::move(*this);
    }

    // Files that people edit by hand refuse keys that fill no field, so that a misspelt key is an
    // error and not a silent default.
    FieldTable& RefuseUnknownKeys() & {
        refuseUnknownKeys_ = true;
        return *this;
    }
    FieldTable RefuseUnknownKeys() && {
        refuseUnknownKeys_ = true;
        return std::move(*this);
    }

    // Files that people edit by hand also refuse two keys of one object that differ only in letter
    // case: both would fill one field and the later would win unseen.
    FieldTable& RefuseCaseTwins() & {
        refuseCaseTwins_ = true;
        return *this;
    }
    FieldTable RefuseCaseTwins() && {
        refuseCaseTwins_ = true;
        return std::move(*this);
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    // The field a JSON key fills: the one of exactly that name, failing that the first (in declared
    // order) whose name differs only in ASCII letter case; nullptr when none does.
    const Entry* Find(std::string_view key) const {
        for (const Entry& entry : entries_)
            if (entry.name == key) return &entry;
        for (const Entry& entry : entries_)
            if (detail::EqualsIgnoringAsciiCase(entry.name, key)) return &entry;
        return nullptr;
    }

    // Whether some key of the JSON object `object` fills the field named `name`; for a field that a
    // file must give, where its start value would hide the mistake.
    bool Fills(const Value& object, std::string_view name) const {
        const Entry* field = Find(name);
        if (field == nullptr || !object.is_object()) return false;
        for (auto it = object.begin(); it != object.end(); ++it)
            if (Find(it.key()) == field) return true;
        return false;
    }

    // Fills `record` from the JSON object `object`. Keys that fill no field are skipped with their
    // values (or refused, see RefuseUnknownKeys); fields that no key fills keep what `record` held.
    void Read(const Value& object, R& record) const {
        detail::ExpectObject(object);
        if (refuseCaseTwins_) detail::RefuseCaseTwins(object);
        for (auto it = object.begin(); it != object.end(); ++it) {
            const Entry* field = Find(it.key());
            if (field == nullptr) {
                if (refuseUnknownKeys_)
                    throw JsonError("unknown key " + OutsideText::Quote(it.key()) + " (known: " + KnownKeys() + ")");
                continue;
            }
            try {
                field->read(it.value(), record);
            } catch (const JsonError& e) {
                throw JsonError(detail::KeyContext(it.key(), field->label) + ": " + e.what());
            }
        }
    }

    // Appends `record` as a compact JSON object, keys in declared order.
    void Write(const R& record, std::string& out) const {
        out += '{';
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (i != 0) out += ',';
            AppendString(out, entries_[i].name);
            out += ':';
            entries_[i].write(record, out);
        }
        out += '}';
    }

private:
    std::string KnownKeys() const {
        std::string names;
        for (const Entry& entry : entries_) names += (names.empty() ? "" : ", ") + entry.name;
        return names;
    }

    std::vector<Entry> entries_;
    bool refuseUnknownKeys_ = false;
    bool refuseCaseTwins_ = false;
};

}  // namespace engine::json
