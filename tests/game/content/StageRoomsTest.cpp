// The shipped room files, loaded as the game loads them, against the rules of the stage designer
// notes in docs/walkthrough.md.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/MasterDataManager.h"
#include "game/play/InfoItemTouchController.h"
#include "game/play/LetterTouchController.h"
#include "game/play/LockedItemTouchController.h"
#include "game/play/PickupItemTouchController.h"
#include "game/play/QuestionItemTouchController.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using namespace Quenhollow;

// One touchable of the built stage: where it stands, the spot it belongs to (its own for the
// spot-bound kinds, else its room's), the room it stands in and its record.
struct Placed {
    std::string name;
    engine::Vector3 position;
    Spot spot;
    Spot room;
    std::string table;
    int32_t id;
};

class StageRoomsTest : public qhtest::StageTestWorld {
protected:
    // The base SetUp has to run before StartStageIn, which leaves the stage as the active scene.
    // Each test then reads that built stage and changes nothing in it.
    void SetUp() override {
        StageTestWorld::SetUp();
        StartStageIn(0);
    }

    // The spot of the room an object stands in: its "Room_NoXX" ancestor.
    static Spot RoomSpot(engine::Transform* t) {
        while (t->parent() != nullptr) t = t->parent();
        // The loop stops at the topmost ancestor, whatever its name, so each touchable must hang
        // under a root named like "Room_No08". Cutting the seven characters of the prefix leaves
        // "08", stoi gives 8, and taking 1 away gives 7, the value of Spot::No08, as spots count
        // from 0. A root without digits there makes stoi throw.
        return static_cast<Spot>(std::stoi(t->gameObject()->name().substr(std::string("Room_No").size())) - 1);
    }

    // Walks the live objects once and makes one entry for each touch controller found. The checks
    // are separate ifs, so an object with two kinds of controller gives two entries.
    std::vector<Placed> Touchables() const {
        std::vector<Placed> placed;
        for (const auto& go : engine::SceneManager::GetActiveScene()->objects()) {
            if (!go->IsAlive()) continue;
            engine::Transform* t = go->transform();
            // The id is a generic parameter so that each controller's own id type can be passed
            // and cast to int32_t. Without a spot of its own the entry takes its room's, so for
            // pickups and letters spot and room are equal by construction.
            auto add = [&](const char* table, auto id, std::optional<Spot> spot) {
                const Spot room = RoomSpot(t);
                placed.push_back({go->name(), t->position(), spot.value_or(room), room, table, static_cast<int32_t>(id)});
            };
            if (auto* c = go->GetComponent<QuestionItemTouchController>()) add("QuestionItem", c->questionItem, c->thisItemSpot);
            if (auto* c = go->GetComponent<LockedItemTouchController>()) add("LockedItem", c->lockedItem, c->thisItemSpot);
            if (auto* c = go->GetComponent<InfoItemTouchController>()) add("InfoItem", c->infoItem, c->thisItemSpot);
            if (auto* c = go->GetComponent<PickupItemTouchController>()) add("PickupItem", c->pickupItem, std::nullopt);
            if (auto* c = go->GetComponent<LetterTouchController>()) add("Letter", c->letterNo, std::nullopt);
        }
        return placed;
    }
    // A spot's number is its index in the game's marker list; at() throws for a number past the
    // end.
    engine::Vector3 MarkerAt(int spot) const { return gm()._spotObjList.at(static_cast<size_t>(spot))->transform()->position(); }
};

TEST_F(StageRoomsTest, TheSpotMarkersStandAtLeastNineMetresApart) {
    // Stops the test here if the count is off, since MarkerAt would throw for a missing marker.
    ASSERT_EQ(gm()._spotObjList.size(), 8u);
    // Starting b at a + 1 takes each of the 28 pairs once and never measures a marker against
    // itself.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) EXPECT_GE(engine::vec::Distance(MarkerAt(a), MarkerAt(b)), 9.0f) << a << " " << b;
}

TEST_F(StageRoomsTest, EveryTouchableIsInReachOfItsOwnSpotOnlyAndInItsOwnSpotsRoom) {
    // Reach is read from the loaded game settings, so a change of the click distance is tested
    // against the rooms as they stand. An object at exactly that distance counts as out of reach.
    const float reach = gm()._GISO->maxObjClickDistance;
    const std::vector<Placed> placed = Touchables();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(placed.empty());
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        // Only question, locked and info items can fail this, because they carry a spot of their
        // own that may differ from the room they stand in.
        EXPECT_EQ(p.spot, p.room);
        for (int s = 0; s < 8; ++s) {
            const float d = engine::vec::Distance(MarkerAt(s), p.position);
            // With a reach of 5, say, an object must be nearer than 5 to its own marker and 5 or
            // more from the other seven, so that it can be touched from one spot only.
            if (s == static_cast<int>(p.spot))
                EXPECT_LT(d, reach);
            else
                EXPECT_GE(d, reach) << "within reach of spot " << s;
        }
    }
}

TEST_F(StageRoomsTest, EveryRecordIsPlacedAtMostOnceAndEitherPlacedOrHandedOutByAnEvent) {
    // The key pairs table and id because an id names a record only within its own table: letter 3
    // and pickup item 3 are different records.
    std::map<std::pair<std::string, int32_t>, int> placements;
    for (const Placed& p : Touchables()) ++placements[{p.table, p.id}];
    std::map<std::pair<std::string, int32_t>, bool> handedOut;
    for (const auto& [id, event] : MasterDataManager::ScenarioEventMasters()) {
        // EventTypeId is read by the event's type: a letter's id for Letter events, a pickup
        // item's id for PickedItem events. Events of other types hand out nothing that is counted
        // here.
        if (event.EventType == static_cast<int32_t>(EventType::Letter)) handedOut[{"Letter", event.EventTypeId}] = true;
        if (event.EventType == static_cast<int32_t>(EventType::PickedItem)) handedOut[{"PickupItem", event.EventTypeId}] = true;
    }
    auto check = [&](const std::string& table, const auto& records) {
        for (const auto& [id, record] : records) {
            SCOPED_TRACE(table + " " + std::to_string(id));
            // operator[] adds a missing key as 0 or false, so a record found in neither map reads
            // as not placed and not handed out, and fails the second check below.
            const int placed = placements[{table, id}];
            const bool handed = handedOut[{table, id}];
            // One placement without an event passes, and so does an event without a placement. Two
            // placements without an event fail the first two checks; one placement together with
            // an event fails the third.
            EXPECT_LE(placed, 1);
            EXPECT_TRUE(placed == 1 || handed) << "neither placed nor handed out";
            EXPECT_FALSE(placed == 1 && handed) << "placed and handed out as well";
        }
    };
    // The table names must match those given in Touchables letter for letter; otherwise the lookup
    // finds no placement and reports the records as missing.
    check("QuestionItem", MasterDataManager::QuestionItemMasters());
    check("LockedItem", MasterDataManager::LockedItemMasters());
    check("InfoItem", MasterDataManager::InfoItemMasters());
    check("PickupItem", MasterDataManager::PickupItemMasters());
    check("Letter", MasterDataManager::LetterMasters());
}

TEST_F(StageRoomsTest, EveryLetterHasItsOwnSpriteRendererShowingTheSheetOfPaper) {
    int letters = 0;
    for (const auto& go : engine::SceneManager::GetActiveScene()->objects()) {
        if (!go->IsAlive() || go->GetComponent<LetterTouchController>() == nullptr) continue;
        ++letters;
        auto* sprite = go->GetComponent<engine::SpriteRenderer>();
        // These two are assertions because the line after them follows the pointers.
        ASSERT_NE(sprite, nullptr) << go->name();
        ASSERT_NE(sprite->sprite, nullptr) << go->name();
        EXPECT_EQ(sprite->sprite->path, "Images/Stage/Paper") << go->name();
    }
    // Keeps the loop from passing on too few letters. The number has to follow when a letter is
    // added to or taken out of the rooms.
    EXPECT_EQ(letters, 14);
}

}  // namespace
