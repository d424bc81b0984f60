#include <gtest/gtest.h>

#include <string>

#include "game/content/stage/Room.h"
#include "game/content/stage/RoomError.h"

namespace {

using namespace Quenhollow::content::stage;

// Checks as the shipped game makes them: a touch distance of 5 m and a few records of each kind.
RoomChecks Checks() {
    RoomChecks checks;
    checks.touchDistance = 5.0f;
    checks.records = std::map<TouchKind, std::set<int32_t>>{
        {TouchKind::Pickup, {0, 1}}, {TouchKind::Locked, {0}}, {TouchKind::NumberLock, {0}},
        {TouchKind::Info, {0, 1, 2}}, {TouchKind::Letter, {0, 13}},
    };
    return checks;
}

std::string RoomWith(const std::string& objects) {
    return R"({"marker": {"position": [14, 0, 0], "yaw": 90}, "objects": [)" + objects + "]}";
}

// Reading text must fail with a message that starts with `message`.
void ExpectMistake(const std::string& text, const std::string& source, Spot spot, const std::string& message) {
    try {
        ReadRoom(text, source, spot, Checks());
        ADD_FAILURE() << "the room was read";
    } catch (const RoomError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << e.what();
    }
}

const std::string kLocker =
    R"({"name": "Lock_Locker", "look": "locker", "position": [2, 1, 2],
        "components": [{"type": "Touchable", "kind": "locked", "record": "Item01", "opened": "Lock_Locker_Opened"}]},
       {"name": "Lock_Locker_Opened", "look": "lockerOpen", "parent": "Lock_Locker", "hidden": true})";

TEST(RoomFileTest, APlainObjectNeedsOnlyItsNameLookAndPositionAndIsPlacedFromTheMarker) {
    const Room room = ReadRoom(RoomWith(R"({"name": "Bench", "look": "table", "position": [0, 0, 2]}, )" + kLocker),
                               "Stage/No02.json", Spot::No02, Checks());
    ASSERT_EQ(room.objects.size(), 3u);
    const RoomObject& bench = room.objects[0];
    EXPECT_EQ(bench.record.rotation, (Vec3{0, 0, 0}));
    EXPECT_EQ(bench.record.scale, (Vec3{1, 1, 1}));
    EXPECT_FALSE(bench.record.hidden);
    EXPECT_TRUE(bench.components.empty());
    // The room faces +X (yaw 90), so 2 m ahead of the marker is 2 m along world +X.
    EXPECT_NEAR(bench.worldPosition.x, 16.0f, 1e-5f);
    EXPECT_NEAR(bench.worldPosition.z, 0.0f, 1e-5f);

    const TouchableComponent* touch = room.objects[1].Touchable();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->touchKind, TouchKind::Locked);
    EXPECT_EQ(touch->recordId, 0);
    EXPECT_EQ(touch->collider.size, (Vec3{1, 1, 1}));
    EXPECT_EQ(room.objects[2].parent, 1);
}

// Every kind of mistake stops the room with a message naming file, object and key.
TEST(RoomFileTest, EachMistakeNamesTheFileTheObjectAndTheKey) {
    const struct {
        const char* what;
        std::string objects;
        std::string message;  // the start of the message
    } cases[] = {
        {"misspelt key", R"({"name": "Bench", "look": "table", "postion": [0, 0, 2]})",
         R"(Stage/No02.json: object "Bench": unknown key "postion" (known: name, look, position,)"},
        {"unknown look", R"({"name": "Bench", "look": "tabel"})", R"(Stage/No02.json: object "Bench": key "look": no look named "tabel")"},
        {"record no table has",
         R"({"name": "Info_Plan", "look": "board", "position": [0, 1, 2],
             "components": [{"type": "Touchable", "kind": "info", "record": "Item09"}]})",
         R"(Stage/No02.json: object "Info_Plan": key "components": Touchable: key "record": no information object record has the id Item09)"},
        {"record that is no id",
         R"({"name": "Letter_Note", "look": "paper", "components": [{"type": "Touchable", "kind": "letter", "record": "Item01"}]})",
         R"(Stage/No02.json: object "Letter_Note": key "components": item 0: key "record": "Item01" is not a letter id such as "No1")"},
        {"two objects with one name", R"({"name": "Bench", "look": "table"}, {"name": "Bench", "look": "box"})",
         R"(Stage/No02.json: object "Bench": key "name": two objects of this room are called "Bench")"},
        {"touchable out of reach",
         R"({"name": "Info_Plan", "look": "board", "position": [0, 1.5, 6],
             "components": [{"type": "Touchable", "kind": "info", "record": "Item01"}]})",
         R"(Stage/No02.json: object "Info_Plan": key "position": a touchable 6.18 m from the room's marker, out of the touch distance of 5.00 m)"},
        {"touchable out of reach through its parent",
         R"({"name": "Shelf", "position": [0, 0, 4]},
            {"name": "Pickup_Cup", "parent": "Shelf", "position": [0, 0, 1.5],
             "components": [{"type": "Touchable", "kind": "pickup", "record": "Item01"}]})",
         R"(Stage/No02.json: object "Pickup_Cup": key "position": a touchable 5.50 m from the room's marker)"},
        {"wrong type", R"({"name": "Bench", "look": "table", "position": [0, "up", 2]})",
         R"(Stage/No02.json: object "Bench": key "position": item 1: expected a number, got a string)"},
        {"wrong type of flag", R"({"name": "Bench", "hidden": "yes"})",
         R"(Stage/No02.json: object "Bench": key "hidden": expected a boolean, got a string)"},
        {"point of two numbers", R"({"name": "Bench", "scale": [1, 2]})",
         R"(Stage/No02.json: object "Bench": key "scale": expected an array of 3 items, got an array)"},
        {"object without a name", R"({"look": "table"})", R"(Stage/No02.json: object 0: key "name": every object needs a name)"},
        {"unknown component type", R"({"name": "Lamp", "components": [{"type": "Lamp"}]})",
         R"(Stage/No02.json: object "Lamp": key "components": item 0: key "type": no component type "Lamp" (known: Touchable, Light, distortedLight, lerpedLight, fanRotate))"},
        {"misspelt component key", R"({"name": "Lamp", "components": [{"type": "Light", "colour": [1, 1, 1]}]})",
         R"(Stage/No02.json: object "Lamp": key "components": item 0: unknown key "colour")"},
        {"unknown touch kind", R"({"name": "Thing", "components": [{"type": "Touchable", "kind": "door", "record": "Item01"}]})",
         R"(Stage/No02.json: object "Thing": key "components": item 0: key "kind": no touchable kind "door")"},
        {"parent listed later", R"({"name": "Keypad", "parent": "Cabinet"}, {"name": "Cabinet"})",
         R"(Stage/No02.json: object "Keypad": key "parent": no object "Cabinet" is listed before this one in the room)"},
        {"opened look not in the room",
         R"({"name": "Lock_Locker", "components": [{"type": "Touchable", "kind": "locked", "record": "Item01", "opened": "Lock_Gone"}]})",
         R"(Stage/No02.json: object "Lock_Locker": key "components": Touchable: key "opened": no object "Lock_Gone" in the room)"},
        {"opened look on a number lock",
         R"({"name": "Code_Box", "components": [{"type": "Touchable", "kind": "numberLock", "record": "Item01", "opened": "Code_Box"}]})",
         R"(Stage/No02.json: object "Code_Box": key "components": item 0: key "opened": only a locked object has an opened look)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectMistake(RoomWith(c.objects), "Stage/No02.json", Spot::No02, c.message);
    }
}

TEST(RoomFileTest, AFileThatIsNoRoomNamesTheFile) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "Stage/No05.json: "},
        {R"({"marker": {"position": [0, 0, 0]}, "objects": [], "lights": []})", R"(Stage/No05.json: unknown key "lights")"},
        {R"({"marker": {"yaw": "north"}})", R"(Stage/No05.json: key "marker": key "yaw": expected a number, got a string)"},
        {R"({"objects": {}})", R"(Stage/No05.json: key "objects": expected an array)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectMistake(c.text, "Stage/No05.json", Spot::No05, c.message);
    }
}

}  // namespace
