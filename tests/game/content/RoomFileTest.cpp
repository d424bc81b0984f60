/*
 * Reads rooms from JSON text held in the test and checks either the resulting objects or the start
 * of the error message. The helpers wrap a list of objects in a fixed marker and supply a small
 * set of record ids, so a case spells out just the part it is about. Most tests are tables of a
 * bad text and its message, and each row holds one mistake so that the message cannot come from
 * another. The remaining tests cover defaults, placement, values at the edge of the rules and
 * reading time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/content/stage/Room.h"
#include "game/content/stage/RoomError.h"

namespace {

using namespace Quenhollow::content::stage;

// Checks as the shipped game makes them: a touch distance of 5 m and a few records of each kind.
RoomChecks Checks() {
    RoomChecks checks;
    checks.touchDistance = 5.0f;
    // Ids here count from 0 while the files count from 1, so "Item01" is record 0. Item09 would be
    // record 8, which is in none of these sets, and that makes it a well-formed id without a
    // record.
    checks.records = std::map<TouchKind, std::set<int32_t>>{
        {TouchKind::Pickup, {0, 1}}, {TouchKind::Locked, {0}}, {TouchKind::NumberLock, {0}},
        {TouchKind::Info, {0, 1, 2}}, {TouchKind::Letter, {0, 13}},
    };
    return checks;
}

// The argument is the inside of the array: objects separated by commas, or nothing for an empty
// room. The marker stands at x = 14 and is turned by 90 degrees, so a position used without the
// marker's offset or rotation gives a visibly different result.
std::string RoomWith(const std::string& objects) {
    return R"({"marker": {"position": [14, 0, 0], "yaw": 90}, "objects": [)" + objects + "]}";
}

// Reading text must fail with a message that starts with `message`.
void ExpectMistake(const std::string& text, const std::string& source, Spot spot, const std::string& message) {
    try {
        // Any exception other than RoomError escapes this helper and fails the test, so the type
        // of the error is checked along with its text.
        ReadRoom(text, source, spot, Checks());
        ADD_FAILURE() << "the room was read";
    } catch (const RoomError& e) {
        // Only the start is compared, which lets a row leave out a long tail such as the list of
        // known keys. The full message is printed on a mismatch.
        EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << e.what();
    }
}

// Two objects that depend on each other in both directions: the first names the second as its
// opened look, and the second names the first as its parent. The order matters, because a parent
// has to be listed before its child while an opened look may come later.
const std::string kLocker =
    R"({"name": "Lock_Locker", "look": "locker", "position": [2, 1, 2],
        "components": [{"type": "Touchable", "kind": "locked", "record": "Item01", "opened": "Lock_Locker_Opened"}]},
       {"name": "Lock_Locker_Opened", "look": "lockerOpen", "parent": "Lock_Locker", "hidden": true})";

TEST(RoomFileTest, APlainObjectNeedsOnlyItsNameLookAndPositionAndIsPlacedFromTheMarker) {
    // The bench lies 2 m along the room's own z axis. Turned by 90 degrees and moved by the
    // marker's 14 m, that becomes x = 14 + 2 = 16 and z = 0. The locker and its opened look follow
    // as objects 1 and 2.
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

    // The pointer has to be asserted before the fields are read. The component gives no collider,
    // so the size of 1 on each axis is the default.
    const TouchableComponent* touch = room.objects[1].Touchable();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->touchKind, TouchKind::Locked);
    EXPECT_EQ(touch->recordId, 0);
    EXPECT_EQ(touch->collider.size, (Vec3{1, 1, 1}));
    // The parent is stored as an index into the room's objects and not as a name; 1 is the locker.
    EXPECT_EQ(room.objects[2].parent, 1);
}

// Every kind of mistake stops the room with a message naming file, object and key.
TEST(RoomFileTest, EachMistakeNamesTheFileTheObjectAndTheKey) {
    // Distances are measured in three dimensions and through parents. A plan at height 1.5 and 6 m
    // ahead is sqrt(1.5 * 1.5 + 6 * 6) = 6.18 m away. The cup is just 1.5 m from its shelf, but
    // the shelf stands 4 m from the marker, so the cup is at 5.5 m and beyond the limit of 5.
    const struct {
        const char* what;
        std::string objects;
        // A fault in a component's own text is located by its place in the list, "item 0". A fault
        // found by comparing the component with the records or with other objects is located by
        // its type, "Touchable". Both forms are part of the expected text.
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
            {"name": "Pickup_Cup", "look": "box", "parent": "Shelf", "position": [0, 0, 1.5],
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
         R"({"name": "Lock_Locker", "look": "locker", "position": [2, 1, 2],
             "components": [{"type": "Touchable", "kind": "locked", "record": "Item01", "opened": "Lock_Gone"}]})",
         R"(Stage/No02.json: object "Lock_Locker": key "components": Touchable: key "opened": no object "Lock_Gone" in the room)"},
        {"opened look on a number lock",
         R"({"name": "Code_Box", "components": [{"type": "Touchable", "kind": "numberLock", "record": "Item01", "opened": "Code_Box"}]})",
         R"(Stage/No02.json: object "Code_Box": key "components": item 0: key "opened": only a locked object has an opened look)"},
    };
    for (const auto& c : cases) {
        // The label is attached to a failure inside the helper, which would otherwise not tell
        // which row was being read.
        SCOPED_TRACE(c.what);
        ExpectMistake(RoomWith(c.objects), "Stage/No02.json", Spot::No02, c.message);
    }
}

// What a room file once took without a word, each refused with its file, object and key.
TEST(RoomFileTest, WhatOnceLoadedSilentlyIsRefused) {
    // Kept apart from the helper so that a row can leave out the marker or the list, or repeat a
    // key at the top level of the file.
    const std::string marker = R"("marker": {"position": [14, 0, 0], "yaw": 90})";
    // A valid component, so a row that uses it can fail only over the look or the position of the
    // object around it.
    const std::string touchable = R"("components": [{"type": "Touchable", "kind": "info", "record": "Item01"}])";
    // Keys match without regard to letter case, so two spellings in one object would compete for
    // the same field; the rule is tested for the room, an object, the marker and a component. The
    // size 1e-50 is above 0 as written but becomes 0 once stored as a float, so it has to be
    // refused with the real zeros.
    const struct {
        const char* what;
        // Holds a whole room file, unlike the table above, since some of these mistakes lie
        // outside the list of objects.
        std::string text;
        // The count of two billion must give the ordinary range message, which means the bound of
        // 64 is applied before anything is made in that number.
        std::string message;  // the start of the message
    } cases[] = {
        {"no objects", "{" + marker + "}", R"(Stage/No02.json: key "objects": missing; a room lists its objects)"},
        {"no marker", R"({"objects": []})", R"(Stage/No02.json: key "marker": missing; a room needs its marker)"},
        {"room keys in two letter cases", "{" + marker + R"(, "objects": [{"name": "Bench"}], "Objects": []})",
         R"(Stage/No02.json: keys "objects" and "Objects" differ only in letter case; write the key once)"},
        {"object keys in two letter cases", RoomWith(R"({"name": "Bench", "position": [0, 0, 2], "Position": [0, 0, 0]})"),
         R"(Stage/No02.json: object "Bench": keys "position" and "Position" differ only in letter case)"},
        {"marker keys in two letter cases", R"({"marker": {"yaw": 90, "Yaw": 0}, "objects": []})",
         R"(Stage/No02.json: key "marker": keys "yaw" and "Yaw" differ only in letter case)"},
        {"component keys in two letter cases",
         RoomWith(R"({"name": "Lamp", "components": [{"type": "Light", "range": 7, "Range": 1}]})"),
         R"(Stage/No02.json: object "Lamp": key "components": item 0: keys "range" and "Range" differ only in letter case)"},
        {"touchable without a look", RoomWith(R"({"name": "Info_Plan", "position": [0, 1, 2], )" + touchable + "}"),
         R"(Stage/No02.json: object "Info_Plan": key "look": a touchable needs a look, or the player cannot see it)"},
        {"touchable with an empty look", RoomWith(R"({"name": "Info_Plan", "look": "", "position": [0, 1, 2], )" + touchable + "}"),
         R"(Stage/No02.json: object "Info_Plan": key "look": a touchable needs a look)"},
        {"touchable without a position", RoomWith(R"({"name": "Info_Plan", "look": "board", )" + touchable + "}"),
         R"(Stage/No02.json: object "Info_Plan": key "position": a touchable needs its position)"},
        {"collider size of zero",
         RoomWith(R"({"name": "Info_Plan", "look": "board", "position": [0, 1, 2],
                      "components": [{"type": "Touchable", "kind": "info", "record": "Item01", "collider": {"size": [1, 0, 0.1]}}]})"),
         R"(Stage/No02.json: object "Info_Plan": key "components": item 0: key "collider": key "size": item 1: expected a size above 0, got 0)"},
        {"collider size below zero",
         RoomWith(R"({"name": "Info_Plan", "look": "board", "position": [0, 1, 2],
                      "components": [{"type": "Touchable", "kind": "info", "record": "Item01", "collider": {"size": [-1, 1, 1]}}]})"),
         R"(Stage/No02.json: object "Info_Plan": key "components": item 0: key "collider": key "size": item 0: expected a size above 0, got -1)"},
        {"collider size too small for a float",
         RoomWith(R"({"name": "Info_Plan", "look": "board", "position": [0, 1, 2],
                      "components": [{"type": "Touchable", "kind": "info", "record": "Item01", "collider": {"size": [1, 1, 1e-50]}}]})"),
         R"(Stage/No02.json: object "Info_Plan": key "components": item 0: key "collider": key "size": item 2: expected a size above 0)"},
        {"scale with a zero", RoomWith(R"({"name": "Bench", "look": "table", "scale": [1, 0, 1]})"),
         R"(Stage/No02.json: object "Bench": key "scale": item 1: a scale of 0 leaves nothing to see or touch)"},
        {"count of zero", RoomWith(R"({"name": "Board", "look": "board", "count": 0})"),
         R"(Stage/No02.json: object "Board": key "count": expected 1 to 64, got 0)"},
        {"count one past the bound", RoomWith(R"({"name": "Board", "look": "board", "count": 65})"),
         R"(Stage/No02.json: object "Board": key "count": expected 1 to 64, got 65)"},
        {"count that once ran out of memory", RoomWith(R"({"name": "Fan", "look": "fan", "count": 2000000000})"),
         R"(Stage/No02.json: object "Fan": key "count": expected 1 to 64, got 2000000000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectMistake(c.text, "Stage/No02.json", Spot::No02, c.message);
    }
    // Within the rules: a negative scale mirrors, a count at either bound, a key in other letter case
    // alone still fills its field (here a touchable's position), and an empty room.
    EXPECT_NO_THROW(ReadRoom(RoomWith(R"({"name": "Bench", "look": "table", "scale": [-1, 1, 1], "count": 1},
                                         {"name": "Board", "look": "board", "count": 64},
                                         {"name": "Info_Plan", "look": "board", "Position": [0, 1, 2], )" + touchable + "}"),
                             "Stage/No02.json", Spot::No02, Checks()));
    // The list is present but empty, which is allowed; a file without the "objects" key is refused
    // above.
    EXPECT_NO_THROW(ReadRoom(RoomWith(""), "Stage/No02.json", Spot::No02, Checks()));
}

// Every check by name is one lookup: a room of many objects reads in a moment, not in pairs.
TEST(RoomFileTest, ARoomOfManyObjectsReadsInLinearTime) {
    // The shelf comes first because the crates name it as their parent, and a parent must already
    // be listed.
    std::string objects = R"({"name": "Shelf", "position": [0, 0, 1]})";
    // Each crate costs two kinds of lookup, one for its own name being unique and one for its
    // parent. Comparing names in pairs would take about 100,000 * 100,000 / 2, or five billion,
    // comparisons.
    for (int i = 0; i < 100000; ++i) objects += R"(, {"name": "Crate_)" + std::to_string(i) + R"(", "parent": "Shelf"})";
    // The long list is finished before the clock starts, so the time is almost wholly that of
    // reading. A steady clock cannot jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    const Room room = ReadRoom(RoomWith(objects), "Stage/No02.json", Spot::No02, Checks());
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The 100,000 crates and the shelf.
    EXPECT_EQ(room.objects.size(), 100001u);
    // The bound is loose on purpose of telling linear from pairwise work, so a slow or busy
    // machine still passes.
    EXPECT_LT(seconds, 10.0) << "pairwise checks of 100,000 names take half a minute";
}

TEST(RoomFileTest, AFileThatIsNoRoomNamesTheFile) {
    // The third text has no list of objects and the fourth has no marker, yet both expect the
    // error about the wrong type: a bad value is reported ahead of a missing key. For the empty
    // text just the file name is fixed, and the wording after it is left open.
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
        // A file name different from the other tests shows that the message takes it from the
        // argument.
        ExpectMistake(c.text, "Stage/No05.json", Spot::No05, c.message);
    }
}

}  // namespace
