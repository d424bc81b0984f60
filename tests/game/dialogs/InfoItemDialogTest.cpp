/*
 * Tests the info dialog on the small dialog stage: opening one stores its hint in the play, shows
 * its text and picture, and holds the item flag until it closes. Row 1 of the info table differs
 * from row 0 in each text and image, so a mixed-up row shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/InfoItemDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Strings = std::vector<std::string>;

class InfoItemDialogTest : public qhtest::DialogStage {};

TEST_F(InfoItemDialogTest, ItStoresTheHintShowsTheTextAndClosesWithTheThinkSound) {
    EXPECT_EQ(play().HintText, "");  // as a play starts
    engine::Task<> task = InfoItemDialog::ShowAsync(1);
    EXPECT_TRUE(play().NowItemOpenFlg);
    // Flag and open sound come within the call, before the template has loaded.
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});

    ASSERT_TRUE(StepUntilReady("InfoOkButton"));
    auto* dialog = Find("InfoItemDialog")->GetComponent<InfoItemDialog>();
    EXPECT_EQ(play().HintText, "Hint one");
    EXPECT_EQ(TextOf("Description"), "Info one");
    ASSERT_NE(dialog->_dialogPanelImage->sprite, nullptr);
    EXPECT_EQ(dialog->_dialogPanelImage->sprite->path, "Images/Info/DutyBoard");
    EXPECT_FALSE(dialog->_hintButton->gameObject()->activeSelf());

    trace.clear();
    ClickTwice("InfoOkButton");
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(play().NowItemOpenFlg);
    // Two clicks in one frame must give one close sound.
    EXPECT_EQ(EffectsPlayed(), Strings{"Think"});
    EXPECT_EQ(play().HintText, "Hint one") << "the hint outlives the dialog";
}

TEST_F(InfoItemDialogTest, TheHintButtonIsHiddenByTheStartStepWhateverTheTemplateHolds) {
    InfoItemDialog::ShowAsync(0).Forget();
    ASSERT_TRUE(StepUntilShown("InfoOkButton"));
    auto* dialog = Find("InfoItemDialog")->GetComponent<InfoItemDialog>();
    // Done before the extra frame, so the start step still lies ahead and has to hide the button
    // again.
    dialog->_hintButton->gameObject()->SetActive(true);  // as a template that shows it would
    Step();
    EXPECT_FALSE(dialog->_hintButton->gameObject()->activeSelf());
}

TEST_F(InfoItemDialogTest, TheObjectOpenedLastGivesTheHintEvenWhenClosedAtOnce) {
    InfoItemDialog::ShowAsync(0).Forget();
    ASSERT_TRUE(StepUntilReady("InfoOkButton"));
    Click("InfoOkButton");
    WaitPastThrottle();
    InfoItemDialog::ShowAsync(1).Forget();
    ASSERT_TRUE(StepUntilShown("InfoItemDialog"));
    // Destroyed as soon as it shows, without an answer: the hint must already be stored, replacing
    // "Hint zero", and the flag must still come down.
    engine::Object::Destroy(Find("InfoItemDialog"));
    Step();
    EXPECT_EQ(play().HintText, "Hint one");
    EXPECT_FALSE(play().NowItemOpenFlg);
}

}  // namespace
