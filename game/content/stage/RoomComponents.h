#pragma once
// The components a room file can put on an object, each picked by its "type":
//   {"type": "Touchable", "kind": "locked", "record": "Item01", "collider": {"size": [2.4, 2.4, 0.4]},
//    "opened": "Lock_FanGrille_Opened"}
//   {"type": "Light", "color": [1.0, 0.8, 0.55], "intensity": 1.2, "range": 7}
// A new kind is a struct here with its type name, field table and AddTo, and one entry in RoomComponent.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/content/stage/RoomRecords.h"
#include "game/data/Spot.h"

namespace Quenhollow::content::stage {

// The room being built: its spot and its objects so far, by name.
struct RoomContext {
    Spot spot = Spot::No01;
    std::unordered_map<std::string, engine::GameObject*> objects;
};

enum class TouchKind { Pickup, Locked, NumberLock, Info, Letter };

struct BoxColliderRecord {
    Vec3 size{1.0f, 1.0f, 1.0f};
    Vec3 center{0.0f, 0.0f, 0.0f};

    static const engine::json::FieldTable<BoxColliderRecord>& Fields();
};

// Something the player can touch: a box collider and the touch controller of its kind, which
// opens the dialog of its record. It belongs to the spot of its room.
struct TouchableComponent {
    static constexpr std::string_view kType = "Touchable";

    std::string type;
    std::string kind;    // "pickup", "locked", "numberLock", "info" or "letter"
    std::string record;  // the record's id as it is named: "Item02", or "No14" for a letter
    BoxColliderRecord collider;
    std::string opened;  // a locked object's opened look: an object of the same room, hidden until it opens

    // Filled from kind and record once read.
    TouchKind touchKind = TouchKind::Info;
    int32_t recordId = 0;

    static const engine::json::FieldTable<TouchableComponent>& Fields();
    // Checks kind and record and fills touchKind and recordId; throws JsonError naming the key.
    void Resolve();
    void AddTo(engine::GameObject* go, const RoomContext& room) const;
};

// A point light.
struct LightComponent {
    static constexpr std::string_view kType = "Light";

    std::string type;
    Rgb color{1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;

    static const engine::json::FieldTable<LightComponent>& Fields();
    void Resolve() {}
    void AddTo(engine::GameObject* go, const RoomContext& room) const;
};

using RoomComponent = std::variant<TouchableComponent, LightComponent>;

// Reads one component of an object; throws JsonError for an unknown type or a bad key.
RoomComponent ReadRoomComponent(const engine::json::Value& value);

// The kind's name in messages: "locked object", "number lock" ...
std::string_view TouchKindName(TouchKind kind);

}  // namespace Quenhollow::content::stage
