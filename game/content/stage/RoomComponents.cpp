/*
 * Reads one entry of an object's component list into the matching alternative of the RoomComponent
 * variant. ReadRoomComponent takes the entry's type string and tries the variant's alternatives in
 * turn; the one whose kType matches reads its keys through its field table and then resolves what
 * it read. For a touchable, that step turns the kind and record strings into an enum value and a
 * number, with one table of kinds supplying the keys, id prefixes and message words. Mistakes
 * throw JsonError naming the key, and the caller adds where the component stands.
 */
#include "game/content/stage/RoomComponents.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/core/OutsideText.h"

namespace Quenhollow::content::stage {

namespace {

using engine::json::FieldTable;
using engine::json::JsonError;

// One row holds all that differs between kinds when reading and reporting them, so a new kind
// becomes readable by adding its row to kKinds.
struct KindName {
    std::string_view key;   // as a room file writes it
    std::string_view name;  // as a message says it
    std::string_view idPrefix;
    std::string_view example;
    TouchKind kind;
};

// The prefix decides which record names a kind accepts: letters take "No1", the others "Item01".
constexpr std::array kKinds = {
    KindName{"pickup", "pickup item", "Item", "Item01", TouchKind::Pickup},
    KindName{"locked", "locked object", "Item", "Item01", TouchKind::Locked},
    KindName{"numberLock", "number lock", "Item", "Item01", TouchKind::NumberLock},
    KindName{"info", "information object", "Item", "Item01", TouchKind::Info},
    KindName{"letter", "letter", "No", "No1", TouchKind::Letter},
};

// Lists the keys in table order for the message on an unknown kind: "pickup, locked, numberLock,
// info, letter".
std::string KindKeys() {
    std::string keys;
    for (const KindName& k : kKinds) keys += (keys.empty() ? "" : ", ") + std::string(k.key);
    return keys;
}

// A kind without a row is described as the first one, the pickup item. The reference stays valid
// for the whole run, since the table is a constant.
const KindName& Describe(TouchKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds.front();
}

// "Item02" -> 1, "No14" -> 13: the enum member's number counts from 1, the record id from 0.
bool ParseRecordName(std::string_view text, std::string_view prefix, int32_t& id) {
    // The prefix alone, such as "Item", is no record name.
    if (!text.starts_with(prefix) || text.size() == prefix.size()) return false;
    const std::string_view digits = text.substr(prefix.size());
    int32_t number = 0;
    // The number must reach the end of the text, so "Item2x" fails, as does a number too large for
    // int32_t. Leading zeros do not matter: "Item1" and "Item01" both give 0. "Item0" and "Item-3"
    // parse but fall to the test for less than 1. On failure id is left as it was.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1) return false;
    id = number - 1;
    return true;
}

// Uses %g so that a message shows the number without padding zeros: 0.5 as "0.5", -1 as "-1".
std::string FormatNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Reads value as component C when its type is C's.
template <class C>
bool TryRead(const engine::json::Value& value, const std::string& type, RoomComponent& out) {
    // False means only that the type is another's; a mistake inside a matching component throws
    // instead. The result is moved to out after both Read and Resolve have succeeded, so out never
    // holds a half-checked component.
    if (type != C::kType) return false;
    C component;
    C::Fields().Read(value, component);
    component.Resolve();
    out = std::move(component);
    return true;
}

template <class... C>
bool ReadAny(const engine::json::Value& value, const std::string& type, RoomComponent& out, std::variant<C...>*) {
    // The fold stops at the first alternative that matches. The unnamed pointer is never followed
    // and serves only to deduce the list of types, so a type added to the variant is tried here
    // without further change.
    return (TryRead<C>(value, type, out) || ...);
}

template <class... C>
std::string TypeNames(std::variant<C...>*) {
    // Joins the type names in the variant's order; the test for an empty string keeps a comma from
    // the front.
    std::string names;
    ((names += (names.empty() ? "" : ", ") + std::string(C::kType)), ...);
    return names;
}

}  // namespace

const FieldTable<BoxColliderRecord>& BoxColliderRecord::Fields() {
    // Built on the first call and shared by later ones. An unlisted key is an error, so a misspelt
    // "size" cannot silently leave the default in place.
    static const auto table = FieldTable<BoxColliderRecord>{}
                                  .Field("size", &BoxColliderRecord::size)
                                  .Field("center", &BoxColliderRecord::center)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

const FieldTable<TouchableComponent>& TouchableComponent::Fields() {
    // "type" is listed although ReadRoomComponent has already used it, because RefuseUnknownKeys
    // would otherwise reject it. The same holds for the other component tables.
    static const auto table = FieldTable<TouchableComponent>{}
                                  .Field("type", &TouchableComponent::type)
                                  .Field("kind", &TouchableComponent::kind)
                                  .Field("record", &TouchableComponent::record)
                                  .Field("collider", &TouchableComponent::collider)
                                  .Field("opened", &TouchableComponent::opened)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

// Runs after the fields are read and fills touchKind and recordId from their strings, which
// CheckTouchable relies on. The kind comes first, since it decides both the record prefix and
// whether "opened" is allowed.
void TouchableComponent::Resolve() {
    const KindName* found = nullptr;
    for (const KindName& k : kKinds)
        if (k.key == kind) found = &k;
    if (found == nullptr)
        throw JsonError("key \"kind\": no touchable kind " + engine::OutsideText::Quote(kind) + " (known: " + KindKeys() + ")");
    touchKind = found->kind;
    // A record of another kind's form fails here: "No3" is refused for a pickup, while for a
    // letter it gives the id 2. Whether the tables hold that id is checked later, by
    // CheckTouchable.
    if (!ParseRecordName(record, found->idPrefix, recordId))
        throw JsonError("key \"record\": " + engine::OutsideText::Quote(record) + " is not a " + std::string(found->name) + " id such as \"" +
                        std::string(found->example) + "\"");
    if (!opened.empty() && touchKind != TouchKind::Locked)
        throw JsonError("key \"opened\": only a locked object has an opened look");
    // A box with no extent on one axis could never be hit by the pointer.
    for (size_t i = 0; i < collider.size.size(); ++i)
        if (!(collider.size[i] > 0.0f))
            throw JsonError("key \"collider\": key \"size\": item " + std::to_string(i) + ": expected a size above 0, got " +
                            FormatNumber(collider.size[i]));
}

const FieldTable<LightComponent>& LightComponent::Fields() {
    static const auto table = FieldTable<LightComponent>{}
                                  .Field("type", &LightComponent::type)
                                  .Field("color", &LightComponent::color)
                                  .Field("intensity", &LightComponent::intensity)
                                  .Field("range", &LightComponent::range)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

// Has the same keys as LerpedLightComponent below, so only the type string tells the two apart in
// a room file.
const FieldTable<DistortedLightComponent>& DistortedLightComponent::Fields() {
    static const auto table = FieldTable<DistortedLightComponent>{}
                                  .Field("type", &DistortedLightComponent::type)
                                  .Field("distortColor", &DistortedLightComponent::distortColor)
                                  .Field("blinkFrequency", &DistortedLightComponent::blinkFrequency)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

const FieldTable<LerpedLightComponent>& LerpedLightComponent::Fields() {
    static const auto table = FieldTable<LerpedLightComponent>{}
                                  .Field("type", &LerpedLightComponent::type)
                                  .Field("distortColor", &LerpedLightComponent::distortColor)
                                  .Field("blinkFrequency", &LerpedLightComponent::blinkFrequency)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

const FieldTable<FanRotateComponent>& FanRotateComponent::Fields() {
    static const auto table = FieldTable<FanRotateComponent>{}
                                  .Field("type", &FanRotateComponent::type)
                                  .Field("rotationSpeed", &FanRotateComponent::rotationSpeed)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

RoomComponent ReadRoomComponent(const engine::json::Value& value) {
    // Comes before find, so that the key is looked up only in an object.
    engine::json::detail::ExpectObject(value);
    const auto type = value.find("type");
    if (type == value.end() || !type->is_string())
        throw JsonError("key \"type\": every component needs its type as a string (one of " +
                        TypeNames(static_cast<RoomComponent*>(nullptr)) + ")");
    // Starts out as the variant's first alternative. That default is never returned, because
    // ReadAny either replaces it or gives false, which throws.
    RoomComponent component;
    if (!ReadAny(value, type->get<std::string>(), component, static_cast<RoomComponent*>(nullptr)))
        throw JsonError("key \"type\": no component type " + engine::OutsideText::Quote(type->get<std::string>()) + " (known: " +
                        TypeNames(static_cast<RoomComponent*>(nullptr)) + ")");
    return component;
}

// The view points at text in the constant table, so it stays valid after the call. It is the
// wording for messages, "number lock", not the file's key "numberLock".
std::string_view TouchKindName(TouchKind kind) { return Describe(kind).name; }

}  // namespace Quenhollow::content::stage
