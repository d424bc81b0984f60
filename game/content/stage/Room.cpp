/*
 * Turns the text of one room file into a checked Room, or throws RoomError at the first mistake.
 * ReadRoom parses the document into a file record, then goes through the objects once in file
 * order; ReadObject reads and checks each one and works out its world matrix from its parent's.
 * The name index and the matrix list grow along with the objects, so a parent can only be an
 * object listed earlier. The check of opened looks waits until the pass is over. Helpers throw
 * JsonError with just the key, and the callers put the item, object and source in front on the way
 * up.
 */
#include "game/content/stage/Room.h"

#include <cstdio>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/OutsideText.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonReader.h"
#include "game/content/stage/Looks.h"
#include "game/content/stage/RoomError.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/MasterDataManager.h"

namespace Quenhollow::content::stage {

namespace {

using engine::json::JsonError;

// Scale acts first, then rotation, then translation, so an object's scale never stretches its own
// position: with scale 2 and position x = 3, the point x = 1 lands at 2 * 1 + 3 = 5, not at 8.
// BuildRoom gives the same three values to the object's Transform, so the two must stay in step.
glm::mat4 LocalMatrix(const Vec3& position, const Vec3& rotation, const Vec3& scale) {
    return glm::translate(glm::mat4(1.0f), ToVector(position)) *
           glm::mat4_cast(engine::quat::Euler(rotation[0], rotation[1], rotation[2])) * glm::scale(glm::mat4(1.0f), ToVector(scale));
}

// How a mistake names its object: by its name, or by its place when it has none yet.
std::string ObjectLabel(const engine::json::Value& value, size_t index) {
    // Works on the raw JSON because the object may have failed before its record was filled. The
    // fallback index counts from 0, so a nameless first object is "object 0".
    if (value.is_object()) {
        const auto name = value.find("name");
        if (name != value.end() && name->is_string() && !name->get<std::string>().empty())
            return "object " + engine::OutsideText::Quote(name->get<std::string>());
    }
    return "object " + std::to_string(index);
}

// Rounds to two decimals for messages only; 5.001 is refused at a limit of 5 although both print
// as "5.00 m".
std::string Metres(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f m", static_cast<double>(value));
    return text;
}

template <class T>
std::set<int32_t> Ids(const std::unordered_map<int32_t, T>& table) {
    std::set<int32_t> ids;
    for (const auto& [id, record] : table) ids.insert(id);
    return ids;
}

// Each object's index in the room by its name, so that every check by name is one lookup.
using NameIndex = std::unordered_map<std::string, int>;

// Only a zero is refused; a negative scale passes.
void CheckScale(const Vec3& scale) {
    for (size_t i = 0; i < scale.size(); ++i)
        if (scale[i] == 0.0f)
            throw JsonError("key \"scale\": item " + std::to_string(i) + ": a scale of 0 leaves nothing to see or touch");
}

// A missing count passes and leaves the number to the look. Both ends are allowed: 1 and 64 pass,
// 0 and 65 do not.
void CheckCount(const std::optional<int32_t>& count) {
    if (count && (*count < 1 || *count > kMaxCount))
        throw JsonError("key \"count\": expected 1 to " + std::to_string(kMaxCount) + ", got " + std::to_string(*count));
}

// What a touchable needs besides its component: to be seen, to stand where the file says, a record the
// tables hold and a place within the player's reach.
void CheckTouchable(const TouchableComponent& touch, const RoomObject& object, const engine::json::Value& value, const Room& room,
                    const RoomChecks& checks) {
    if (object.record.look.empty()) throw JsonError("key \"look\": a touchable needs a look, or the player cannot see it");
    // Asked of the JSON, because in the record a position left out looks the same as one written
    // with the default values.
    if (!RoomObjectRecord::Fields().Fills(value, "position")) throw JsonError("key \"position\": a touchable needs its position");
    // Skipped when no tables were given. When they are, the map must have an entry for the
    // touchable's kind, even an empty one, since at() throws on a missing key.
    if (checks.records && checks.records->at(touch.touchKind).count(touch.recordId) == 0)
        throw JsonError("key \"components\": Touchable: key \"record\": no " + std::string(TouchKindName(touch.touchKind)) +
                        " record has the id " + touch.record);
    // Compares world positions, so the offsets of all parents count. With the marker at the
    // origin, an object at (3, 0, 4) is 5 m away and fails the default limit of 5, which must be
    // undercut. The negated test also refuses a distance that is not a number.
    const float reach = engine::vec::Distance(object.worldPosition, room.MarkerPosition());
    if (!(reach < checks.touchDistance))
        throw JsonError("key \"position\": a touchable " + Metres(reach) + " from the room's marker, out of the touch distance of " +
                        Metres(checks.touchDistance));
}

// Reads, checks and places one object; throws JsonError without the object's label.
RoomObject ReadObject(const engine::json::Value& value, const Room& room, const NameIndex& names, std::vector<glm::mat4>& worlds,
                      const glm::mat4& roomWorld, const RoomChecks& checks) {
    RoomObject object;
    RoomObjectRecord& r = object.record;
    RoomObjectRecord::Fields().Read(value, r);
    if (r.name.empty()) throw JsonError("key \"name\": every object needs a name");
    // The index holds only the objects before this one, so of two equal names the second is
    // reported.
    if (names.contains(r.name)) throw JsonError("key \"name\": two objects of this room are called " + engine::OutsideText::Quote(r.name));
    if (!r.look.empty() && FindLook(r.look) == nullptr) throw JsonError("key \"look\": no look named " + engine::OutsideText::Quote(r.look));
    CheckScale(r.scale);
    CheckCount(r.count);
    // An object that names itself or a later object as parent is not found here. That rules out
    // cycles and guarantees that the parent's matrix is already in worlds.
    if (!r.parent.empty()) {
        const auto parent = names.find(r.parent);
        if (parent == names.end())
            throw JsonError("key \"parent\": no object " + engine::OutsideText::Quote(r.parent) + " is listed before this one in the room");
        object.parent = parent->second;
    }

    for (size_t i = 0; i < r.components.size(); ++i) {
        try {
            object.components.push_back(ReadRoomComponent(r.components[i]));
        } catch (const JsonError& e) {
            // Adds the item's place in front of the component's own message, such as: key
            // "components": item 1: key "kind": ...
            throw JsonError("key \"components\": item " + std::to_string(i) + ": " + e.what());
        }
    }

    // Refers into worlds, so it must not be used after the push_back below, which may move the
    // elements.
    const glm::mat4& parentWorld = object.parent < 0 ? roomWorld : worlds[static_cast<size_t>(object.parent)];
    // The parent's matrix stands on the left, so its scale and rotation act on the child's offset:
    // under a parent at x = 2 with scale 2, a child at x = 1 ends up at 2 + 2 * 1 = 4.
    const glm::mat4 world = parentWorld * LocalMatrix(r.position, r.rotation, r.scale);
    // The fourth column of the matrix holds the translation.
    object.worldPosition = engine::Vector3(world[3]);

    // Must come after worldPosition is set, which the reach check measures from.
    if (const TouchableComponent* touch = object.Touchable()) CheckTouchable(*touch, object, value, room, checks);
    // Each object adds one matrix, which keeps an object's index in worlds equal to its index in
    // the room.
    worlds.push_back(world);
    return object;
}

// An opened look must be an object of the room; checked once every object is known.
void CheckOpenedLooks(const Room& room, const NameIndex& names) {
    // Runs outside the try blocks of ReadRoom, so it throws RoomError itself with source and
    // object already in the message. The opened look may stand before or after the object that
    // names it.
    for (const RoomObject& object : room.objects) {
        const TouchableComponent* touch = object.Touchable();
        if (touch == nullptr || touch->opened.empty() || names.contains(touch->opened)) continue;
        throw RoomError(room.source + ": object " + engine::OutsideText::Quote(object.record.name) +
                        ": key \"components\": Touchable: key \"opened\": no object " + engine::OutsideText::Quote(touch->opened) + " in the room");
    }
}

// A room file names both its marker and its objects: without them the room would stand at the origin,
// on top of another, or be empty, without a word.
void CheckRequiredKeys(const engine::json::Value& document) {
    if (!RoomFileRecord::Fields().Fills(document, "marker"))
        throw JsonError("key \"marker\": missing; a room needs its marker, where the player stands");
    if (!RoomFileRecord::Fields().Fills(document, "objects"))
        throw JsonError("key \"objects\": missing; a room lists its objects (\"objects\": [] for none)");
}

}  // namespace

// Gives the first touchable among the components, or null when there is none. The pointer leads
// into components and lasts only as long as that vector is unchanged.
const TouchableComponent* RoomObject::Touchable() const {
    for (const RoomComponent& c : components)
        if (const auto* touch = std::get_if<TouchableComponent>(&c)) return touch;
    return nullptr;
}

// The marker has no parent, so its position is already a world position and can be compared with
// an object's worldPosition.
engine::Vector3 Room::MarkerPosition() const {
    return ToVector(marker.position);
}

RoomChecks RoomChecks::FromGame(float touchDistance) {
    RoomChecks checks;
    checks.touchDistance = touchDistance;
    // Before the master data is loaded, records stays empty and CheckTouchable leaves the ids
    // unchecked.
    if (ApplicationEntryPoint::InitializedList().at(InitItem::LoadMasterData)) {
        // CheckTouchable looks a kind up with at(), so a new TouchKind needs its row here too.
        // Number locks take their ids from the question items.
        checks.records = std::map<TouchKind, std::set<int32_t>>{
            {TouchKind::Pickup, Ids(MasterDataManager::PickupItemMasters())},
            {TouchKind::Locked, Ids(MasterDataManager::LockedItemMasters())},
            {TouchKind::NumberLock, Ids(MasterDataManager::QuestionItemMasters())},
            {TouchKind::Info, Ids(MasterDataManager::InfoItemMasters())},
            {TouchKind::Letter, Ids(MasterDataManager::LetterMasters())},
        };
    }
    return checks;
}

Room ReadRoom(std::string_view text, const std::string& source, Spot spot, const RoomChecks& checks) {
    Room room;
    room.spot = spot;
    room.source = source;
    RoomFileRecord file;
    try {
        const engine::json::Value document = engine::json::ParseText(text, source);
        // Read goes first, so an unknown key or a wrong type is reported before a missing marker
        // or list.
        RoomFileRecord::Fields().Read(document, file);
        CheckRequiredKeys(document);
    } catch (const JsonError& e) {
        // The parser was given the source and may have put it in its message already; the test
        // keeps it from appearing twice.
        const std::string what = e.what();
        throw RoomError(what.starts_with(source) ? what : source + ": " + what);
    }
    room.marker = file.marker;

    // The marker only moves and turns the room, with a scale of 1: with the marker at x = 10 and
    // no yaw, an object at x = 1 stands at x = 11.
    const glm::mat4 roomWorld = LocalMatrix(file.marker.position, Vec3{0.0f, file.marker.yaw, 0.0f}, Vec3{1.0f, 1.0f, 1.0f});
    std::vector<glm::mat4> worlds;
    NameIndex names;
    for (size_t i = 0; i < file.objects.size(); ++i) {
        try {
            room.objects.push_back(ReadObject(file.objects[i], room, names, worlds, roomWorld, checks));
        } catch (const JsonError& e) {
            throw RoomError(source + ": " + ObjectLabel(file.objects[i], i) + ": " + e.what());
        }
        // Added only after the object was read, so it cannot be its own parent. A failed object
        // ends the reading, so i is also its index in room.objects.
        names.emplace(room.objects.back().record.name, static_cast<int>(i));
    }
    CheckOpenedLooks(room, names);
    return room;
}

// The enum counts from 0 and the names from 1: value 0 gives "No01", value 9 gives "No10".
std::string SpotName(Spot spot) {
    char name[16];
    std::snprintf(name, sizeof name, "No%02d", static_cast<int>(spot) + 1);
    return name;
}

std::string RoomPath(Spot spot) { return "Stage/" + SpotName(spot); }

std::string RoomFileName(Spot spot) { return RoomPath(spot) + ".json"; }

}  // namespace Quenhollow::content::stage
