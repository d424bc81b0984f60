/*
 * Checks how items are picked up, consumed and spent on locked objects, and how the icons in the
 * inventory bar follow. Two records are compared: the list of held ids in game(), which changes at
 * once, and the icons, which appear and vanish on later frames. Tests therefore read the list
 * right after a call but Step before they read the icons. The unlock cases put ids straight into
 * the list, with no icons behind them, and use a locked-object table of their own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/data/MasterDataManager.h"
#include "game/dialogs/PickedupItemIcon.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

using Quenhollow::MasterDataManager;

std::string ShippedText(const std::string& table) { return engine::Resources::Load<engine::TextAsset>("Json/" + table)->text; }

// The play scene after its first warp.
class InventoryTest : public qhtest::PlayTestWorld {
protected:
    void SetUp() override {
        PlayTestWorld::SetUp();
        StartPlayScene();
        Step(3);
    }
    // Replaces the locked-object table, keeping the shipped others.
    static void UseLockedTable(const std::string& lockedJson) {
        // All seven tables are handed over in one call, by position. They are all plain strings,
        // so a swapped pair would still compile; the locked-object table is the fourth.
        MasterDataManager::SyncJsonToClient(ShippedText("QuestionItemMaster"), ShippedText("LetterMaster"),
                                            ShippedText("PickupItemMaster"), lockedJson,
                                            ShippedText("ScenarioEventMaster"), ShippedText("InfoItemMaster"),
                                            ShippedText("TestMaster"));
    }
    // The icons come in the order in which the bar holds them, and the tests compare that order
    // with the order of pickup.
    std::vector<PickedupItemIcon*> Icons() const { return bar->GetComponentsInChildren<PickedupItemIcon>(); }
    std::vector<int32_t> IconIds() const {
        std::vector<int32_t> ids;
        for (PickedupItemIcon* icon : Icons()) ids.push_back(icon->id);
        return ids;
    }
};

// One row: the held ids and recorded events before a single ItemUnlock call, its answer, and both
// lists after it.
struct UnlockCase {
    const char* name;
    int32_t lockedItemId;
    std::vector<int32_t> heldBefore;
    std::vector<int32_t> recordedBefore;
    // True only if the event was recorded before the call. The call that opens the object still
    // answers false, so the recorded events are what tells opening from refusal.
    bool result;
    std::vector<int32_t> heldAfter;
    std::vector<int32_t> recordedAfter;
};

class ItemUnlockTest : public InventoryTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ItemUnlockTest, OpensOnlyWithEveryNeededItemAndAnswersTrueOnlyWhenOpenedBefore) {
    // 0 needs items 1 and 2 (event 10); 1 needs nothing (event 11); 2 names item 3 twice (event 12).
    UseLockedTable(R"([{"Id":0,"NeedPickedItemIds":[1,2],"ScenarioEventId":10},
                       {"Id":1,"NeedPickedItemIds":[],"ScenarioEventId":11},
                       {"Id":2,"NeedPickedItemIds":[3,3],"ScenarioEventId":12}])");
    const UnlockCase& c = GetParam();
    game().NowPickedUpItemIds = c.heldBefore;
    game().NowUnlockedScenarios = c.recordedBefore;
    EXPECT_EQ(gm().ItemUnlock(c.lockedItemId), c.result);
    EXPECT_EQ(game().NowPickedUpItemIds, c.heldAfter);
    EXPECT_EQ(game().NowUnlockedScenarios, c.recordedAfter);
}

// In EveryNeededItemHeld items 1 and 2 are needed: {5, 2, 1, 2} loses its 1 and becomes {5, 2, 2},
// then loses its first 2 and becomes {5, 2}, and event 10 is recorded. In
// AnIdNamedTwiceIsMetByOneCopy the single 3 satisfies both mentions, and the list ends empty.
INSTANTIATE_TEST_SUITE_P(
    FourSituations, ItemUnlockTest,
    ::testing::Values(UnlockCase{"OpenedBefore", 0, {1, 2}, {10}, true, {1, 2}, {10}},
                      UnlockCase{"ANeededItemNotHeld", 0, {1, 5}, {}, false, {1, 5}, {}},
                      UnlockCase{"NothingNeededNeverOpens", 1, {1, 2, 3}, {}, false, {1, 2, 3}, {}},
                      // consumed in list order, one occurrence each, the rest kept
                      UnlockCase{"EveryNeededItemHeld", 0, {5, 2, 1, 2}, {}, false, {5, 2}, {10}},
                      UnlockCase{"AnIdNamedTwiceIsMetByOneCopy", 2, {3}, {}, false, {}, {12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, ALockedObjectWithoutARecordFailsAndChangesNothing) {
    game().NowPickedUpItemIds = {0};
    // The unknown id must throw before anything is taken or recorded, which the two checks below
    // confirm.
    EXPECT_THROW(gm().ItemUnlock(77), std::out_of_range);
    EXPECT_EQ(game().NowPickedUpItemIds, std::vector<int32_t>{0});
    EXPECT_TRUE(game().NowUnlockedScenarios.empty());
}

TEST_F(InventoryTest, ANumberLockCountsAsSolvedExactlyWhileItsEventIsRecorded) {
    const int32_t event = MasterDataManager::QuestionItemMasters().at(0).ScenarioEventId;
    EXPECT_FALSE(gm().AlreadAnsweredChk(0));
    // The event stands second, behind a different one, so a check of the first entry alone would
    // not find it.
    game().NowUnlockedScenarios = {event + 1, event};
    EXPECT_TRUE(gm().AlreadAnsweredChk(0));
    EXPECT_EQ(game().NowUnlockedScenarios, (std::vector<int32_t>{event + 1, event}));
    // The cast to void marks the unused answer as intended; only the exception matters here.
    EXPECT_THROW((void)gm().AlreadAnsweredChk(99), std::out_of_range);
}

TEST_F(InventoryTest, PickingUpHoldsTheItemAtOnceAndItsIconFollowsInOrder) {
    gm().ItemPickedup(2);
    gm().ItemPickedup(0);
    gm().ItemPickedup(2);  // no check: held twice
    EXPECT_EQ(game().NowPickedUpItemIds, (std::vector<int32_t>{2, 0, 2}));
    EXPECT_TRUE(Icons().empty());  // the icon template loads on a later frame
    Step(2);
    EXPECT_EQ(IconIds(), (std::vector<int32_t>{2, 0, 2}));
}

TEST_F(InventoryTest, ConsumingTakesTheFirstIconAndTheFirstOccurrenceOfTheItem) {
    for (int32_t id : {0, 1, 0}) gm().ItemPickedup(id);
    Step(2);
    // Keeps hold of the third icon itself. Matching ids would also fit a bar rebuilt from the
    // list, while the same object at its new place shows that the later icon survived and the
    // first was taken.
    const engine::Ref<PickedupItemIcon> secondZero = Icons().at(2);
    gm().ItemConsumption(0);
    Step();
    EXPECT_EQ(IconIds(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(Icons().at(1), secondZero.Get());
    EXPECT_EQ(game().NowPickedUpItemIds, (std::vector<int32_t>{1, 0}));

    gm().ItemConsumption(3);  // neither held nor shown
    Step();
    EXPECT_EQ(IconIds(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(game().NowPickedUpItemIds, (std::vector<int32_t>{1, 0}));
}

// The second call must pass over the icon that is already marked, although it is still in the bar.
// Otherwise both calls would take the same icon and one would remain.
TEST_F(InventoryTest, TwoConsumptionsInOneFrameTakeTwoIcons) {
    gm().ItemPickedup(0);
    gm().ItemPickedup(0);
    Step(2);
    ASSERT_EQ(Icons().size(), 2u);
    gm().ItemConsumption(0);
    gm().ItemConsumption(0);  // the first icon is only marked until the frame ends
    Step();
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(game().NowPickedUpItemIds.empty());
}

TEST_F(InventoryTest, TheBarLinesItsIconsUpLeftToRightAndClosesTheGap) {
    for (int32_t id : {0, 1, 2}) gm().ItemPickedup(id);
    Step(2);
    auto x = [this] {
        std::vector<float> xs;
        // The position is relative to the anchor within the bar, which is enough to compare icons
        // with each other. The check against the bar's edges uses world rectangles instead.
        for (PickedupItemIcon* icon : Icons())
            xs.push_back(static_cast<engine::RectTransform*>(icon->transform())->anchoredPosition.x);
        return xs;
    };
    const std::vector<float> three = x();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_LT(three[0], three[1]);
    EXPECT_LT(three[1], three[2]);
    for (PickedupItemIcon* icon : Icons()) {
        const engine::Vector4 r = static_cast<engine::RectTransform*>(icon->transform())->WorldRect();
        const engine::Vector4 b = static_cast<engine::RectTransform*>(bar->transform())->WorldRect();
        EXPECT_GE(r.x, b.x);  // inside the bar
        EXPECT_LE(r.x + r.z, b.x + b.z);
    }
    gm().ItemConsumption(1);
    // The consumed icon goes only at the end of a frame, so the remaining ones are read after a
    // further frame.
    Step(2);
    const std::vector<float> two = x();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[0], three[0]);
    // Item 2 stood third and now has the position that item 1 had, while item 0 has not moved.
    EXPECT_FLOAT_EQ(two[1], three[1]);  // the last icon moved into the gap
}

}  // namespace
