/*
 * Checks the letter dialog, which shows the text it is given and keeps the letter flag raised
 * while it is open. The flag and the opening sound come at the call itself, before the prefab
 * loads, and closing by click or by destruction lowers the flag and plays the closing sound. The
 * flag is one plain value shared by all open letters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "game/dialogs/MessageDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Strings = std::vector<std::string>;

class MessageDialogTest : public qhtest::DialogStage {};

TEST_F(MessageDialogTest, ItRaisesTheLetterFlagAndPlaysItsSoundBeforeAnythingIsLoaded) {
    engine::Task<> task = MessageDialog::ShowAsync("Dear finder,");
    EXPECT_TRUE(play().NowLetterOpenFlg);
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_EQ(EffectsPlayed(), Strings{"OpenLetter"});
    // No step has run yet, so the flag and sound above belong to the call and not to the loaded
    // dialog.
    EXPECT_FALSE(Traced("instantiate Prefabs/Dialogs/MessageDialog/MessageDialogPrefab"));

    ASSERT_TRUE(StepUntilReady("MessageOkButton"));
    EXPECT_EQ(TextOf("Message"), "Dear finder,");
    EXPECT_TRUE(play().NowLetterOpenFlg);

    trace.clear();
    ClickTwice("MessageOkButton");
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(play().NowLetterOpenFlg);
    EXPECT_EQ(EffectsPlayed(), Strings{"CloseLetter"}) << "one close sound for two quick clicks";
    Step();
    EXPECT_EQ(Find("MessageDialog"), nullptr);
}

TEST_F(MessageDialogTest, TheTextIsShownAsPassedWhateverTheLanguage) {
    SetLanguage(1);
    // An empty text and one with a line break must both arrive unchanged, even with the language
    // at 1.
    for (const std::string& text : {std::string(), std::string("Keep out.\nNo entry beyond this door.")}) {
        MessageDialog::ShowAsync(text).Forget();
        ASSERT_TRUE(StepUntilReady("MessageOkButton"));
        EXPECT_EQ(TextOf("Message"), text);
        Click("MessageOkButton");
        Step();
    }
}

TEST_F(MessageDialogTest, TwoOpenLettersShareTheOneFlagAndTheFirstToCloseClearsIt) {
    MessageDialog::ShowAsync("first").Forget();
    ASSERT_TRUE(StepUntilReady("MessageOkButton"));
    // Taken while only one letter exists; with two open, both buttons carry the same name.
    engine::GameObject* firstOk = Find("MessageOkButton");
    MessageDialog::ShowAsync("second").Forget();
    ASSERT_TRUE(StepUntil([&] { return CountShown("MessageDialog") == 2; }));
    engine::EventSystem::Click(firstOk);
    EXPECT_FALSE(play().NowLetterOpenFlg) << "a plain flag, not a count";
    Step();
    EXPECT_EQ(CountShown("MessageDialog"), 1) << "the second letter is still open";
}

TEST_F(MessageDialogTest, DestroyedUnansweredItClearsTheFlagAndPlaysTheCloseSound) {
    engine::Task<> task = MessageDialog::ShowAsync("letter");
    ASSERT_TRUE(StepUntilReady("MessageOkButton"));
    // Drops the opening sound from the trace, leaving the closing one to be checked alone.
    trace.clear();
    engine::Object::Destroy(Find("MessageDialog"));
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(play().NowLetterOpenFlg);
    EXPECT_EQ(EffectsPlayed(), Strings{"CloseLetter"});
}

}  // namespace
