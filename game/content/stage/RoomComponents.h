#pragma once
// The components a room file can put on an object, each picked by its "type":
//   {"type": "Touchable", "kind": "locked", "record": "Item01", "collider": {"size": [2.4, 2.4, 0.4]},
//    "opened": "Lock_FanGrille_Opened"}
//   {"type": "Light", "color": [1.0, 0.8, 0.55], "intensity": 1.2, "range": 7}
//   {"type": "distortedLight", "distortColor": [0.3, 0.2, 0.1], "blinkFrequency": 0.4}
//   {"type": "fanRotate", "rotationSpeed": [0, 0, 90]}
// A new kind is a struct here with its type name, field table and AddTo, and one entry in RoomComponent;
// RoomComponents.cpp reads and checks the components, RoomComponentsAddTo.cpp adds them to their objects.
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

// The light of the same object flickers to distortColor and back at random intervals.
struct DistortedLightComponent {
    static constexpr std::string_view kType = "distortedLight";

    std::string type;
    Rgb distortColor{1.0f, 1.0f, 1.0f};
    float blinkFrequency = 1.0f;  // seconds, the longest interval between two switches

    static const engine::json::FieldTable<DistortedLightComponent>& Fields();
    void Resolve() {}
    void AddTo(engine::GameObject* go, const RoomContext& room) const;
};

// The light of the same object glides to distortColor and back.
struct LerpedLightComponent {
    static constexpr std::string_view kType = "lerpedLight";

    std::string type;
    Rgb distortColor{1.0f, 1.0f, 1.0f};
    float blinkFrequency = 1.0f;  // change of the blend per second

    static const engine::json::FieldTable<LerpedLightComponent>& Fields();
    void Resolve() {}
    void AddTo(engine::GameObject* go, const RoomContext& room) const;
};

// The object turns at a constant speed about its own axes.
struct FanRotateComponent {
    static constexpr std::string_view kType = "fanRotate";

    std::string type;
    Vec3 rotationSpeed{0.0f, 0.0f, 0.0f};  // degrees per second about x, y, z

    static const engine::json::FieldTable<FanRotateComponent>& Fields();
    void Resolve() {}
    void AddTo(engine::GameObject* go, const RoomContext& room) const;
};

using RoomComponent =
    std::variant<TouchableComponent, LightComponent, DistortedLightComponent, LerpedLightComponent, FanRotateComponent>;

// Reads one component of an object; throws JsonError for an unknown type or a bad key.
RoomComponent ReadRoomComponent(const engine::json::Value& value);

// The kind's name in messages: "locked object", "number lock" ...
std::string_view TouchKindName(TouchKind kind);

}  // namespace Quenhollow::content::stage
