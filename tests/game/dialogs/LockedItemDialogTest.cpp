/*
 * Follows a locked object's dialog through its outcomes: still locked, opened just now, opened
 * before, and needing nothing. Held items and recorded events in the play state decide which text
 * appears, and opening uses up the needed items and records the lock's event. Answering OK then
 * either plays the close sound or, right after an opening, fires the event that shows a letter.
 * Tests hold items first, open the dialog, and read the state before and after the click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dialogs/LockedItemDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Strings = std::vector<std::string>;
using Ids = std::vector<int32_t>;

constexpr int32_t kLockEvent = 12;  // lock 0's event: shows "Letter one"

class LockedItemDialogTest : public qhtest::DialogStage {
protected:
    // Items held with their icons in the bar, as after their pickup dialogs.
    void Hold(const Ids& ids) {
        // The target is worked out before the pickups, since icons arrive later than the ids: with
        // one icon in the bar and two new ids it is 1 + 2 = 3.
        const int icons = inventoryBar->transform()->childCount() + static_cast<int>(ids.size());
        for (int32_t id : ids) game().ItemPickedup(id);
        ASSERT_TRUE(StepUntil([&] { return inventoryBar->transform()->childCount() == icons; }));
    }
    // Counts entries instead of testing for presence, because the same event can be recorded more
    // than once.
    int Recorded(int32_t eventId) const {
        const auto& events = manager->oneGame.NowUnlockedScenarios;
        return static_cast<int>(std::count(events.begin(), events.end(), eventId));
    }
    // Opens the lock's dialog, checks its text, answers OK and returns the effects of the answer.
    Strings OpenAndAnswer(int32_t lockId, const std::string& expectedText) {
        LockedItemDialog::ShowAsync(lockId).Forget();
        EXPECT_TRUE(StepUntilReady("LockedOkButton"));
        EXPECT_EQ(TextOf("Description"), expectedText);
        trace.clear();
        Click("LockedOkButton");
        EXPECT_FALSE(play().NowItemOpenFlg);
        Strings effects = EffectsPlayed();
        // The effects are read first; the wait only keeps a following call's click from being
        // dropped.
        WaitPastThrottle();
        return effects;
    }
};

TEST_F(LockedItemDialogTest, WithoutEveryNeededItemItStaysLockedAndConsumesNothing) {
    // Lock 0 needs items 0 and 1, so item 0 alone leaves it locked.
    Hold({0});
    EXPECT_EQ(OpenAndAnswer(0, "Still locked"), Strings{"ItemClose"});
    EXPECT_EQ(play().NowPickedUpItemIds, Ids{0});
    EXPECT_EQ(Recorded(kLockEvent), 0);
    EXPECT_EQ(CountShown("MessageDialog"), 0);
}

TEST_F(LockedItemDialogTest, OpenedJustNowItConsumesTheItemsAndItsOkFiresTheEventWithoutItsOwnSound) {
    // Item 2 is not needed and sits between the others, so the check sees that 0 and 1 go whatever
    // their order and 2 stays.
    Hold({1, 2, 0});
    LockedItemDialog::ShowAsync(0).Forget();
    // Opened as the dialog appears, not before: a dialog that could not open would have used
    // the items up for nothing.
    EXPECT_EQ(play().NowPickedUpItemIds, (Ids{1, 2, 0}));
    ASSERT_TRUE(StepUntilShown("LockedOkButton"));
    EXPECT_EQ(play().NowPickedUpItemIds, Ids{2});
    EXPECT_EQ(Recorded(kLockEvent), 1);
    // The ids are gone at once, but the icons leave the bar a step later.
    Step();
    EXPECT_EQ(inventoryBar->transform()->childCount(), 1);

    EXPECT_EQ(TextOf("Description"), "Opened just now");
    trace.clear();
    ClickTwice("LockedOkButton");
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_TRUE(play().NowLetterOpenFlg) << "the letter takes over the touch gate without a gap";
    EXPECT_EQ(EffectsPlayed(), Strings{"OpenLetter"}) << "no close sound of the locked dialog";
    // The opening recorded the event once and OK records it again; a second accepted click would
    // make it 3.
    EXPECT_EQ(Recorded(kLockEvent), 2) << "fired once for two quick clicks";
    ASSERT_TRUE(StepUntilShown("MessageOkButton"));
    EXPECT_EQ(TextOf("Message"), "Letter one");
    EXPECT_EQ(CountShown("LockedItemDialog"), 0);
}

TEST_F(LockedItemDialogTest, OpenedBeforeItSaysSoAndClosesWithItsSound) {
    // The recorded event alone marks lock 0 as opened, so the needed items are held yet stay
    // unused.
    play().NowUnlockedScenarios.push_back(kLockEvent);
    Hold({0, 1});
    EXPECT_EQ(OpenAndAnswer(0, "Opened before"), Strings{"ItemClose"});
    EXPECT_EQ(play().NowPickedUpItemIds, (Ids{0, 1}));
    EXPECT_EQ(CountShown("MessageDialog"), 0);
}

TEST_F(LockedItemDialogTest, ALockThatNeedsNothingNeverOpens) {
    Hold({0, 1, 2});
    EXPECT_EQ(OpenAndAnswer(1, "Needs nothing"), Strings{"ItemClose"});
    // Asked twice, because the first answer must not turn the lock into an opened one.
    EXPECT_EQ(OpenAndAnswer(1, "Needs nothing"), Strings{"ItemClose"});
    EXPECT_EQ(play().NowPickedUpItemIds.size(), 3u);
}

TEST_F(LockedItemDialogTest, DestroyedWithItsSceneBeforeOkItFiresNoEventIntoTheSceneThatGoes) {
    Hold({0, 1});
    engine::Task<> task = LockedItemDialog::ShowAsync(0);
    ASSERT_TRUE(StepUntilReady("LockedOkButton"));
    // Clears the opening sounds, so the empty list below speaks for the destruction alone.
    trace.clear();
    engine::Object::Destroy(Find("LockedItemDialog"));
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_FALSE(play().NowLetterOpenFlg);
    EXPECT_EQ(Recorded(kLockEvent), 1) << "the opening itself stays";
    EXPECT_TRUE(EffectsPlayed().empty());
    // A letter loads over several frames, so some are given before checking that none came.
    Step(3);
    EXPECT_EQ(CountShown("MessageDialog"), 0);
}

TEST_F(LockedItemDialogTest, InJapaneseEachOutcomeShowsItsJapaneseText) {
    SetLanguage(1);
    Hold({0});
    OpenAndAnswer(0, "施錠中");
    // The items held are now 0, 0 and 1, enough to open lock 0; the next call then finds its event
    // recorded.
    Hold({0, 1});  // the second wrench-and-fuse set: 0 is held twice now
    OpenAndAnswer(0, "今開いた");
    OpenAndAnswer(0, "開いている");
}

}  // namespace
