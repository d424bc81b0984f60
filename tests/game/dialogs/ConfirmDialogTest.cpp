/*
 * Checks the OK-or-Cancel dialog from both ends: what its task answers and which sounds it plays
 * from opening to answer. A test starts ShowAsync, steps until the buttons are ready, clicks one
 * or destroys the dialog, and then reads the finished task. The answer is there as soon as the
 * click returns, while the object itself goes with the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/dialogs/ConfirmDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Strings = std::vector<std::string>;

class ConfirmDialogTest : public qhtest::DialogStage {};

TEST_F(ConfirmDialogTest, TheAnswerIsTheFirstButtonPressedWithItsOwnSound) {
    struct Case {
        std::vector<std::string> clicks;
        DialogResult answer;
        Strings sounds;  // from opening on
    };
    // The last two rows press a second button in the same frame: the first answer stands, and the
    // late press adds no sound, so OK followed by Cancel has no ItemClose.
    const Case cases[] = {
        {{"ConfirmOkButton"}, DialogResult::OK, {"ItemOpen", "ItemOpen"}},
        {{"ConfirmCancelButton"}, DialogResult::Cancel, {"ItemOpen", "ItemClose"}},
        {{"ConfirmOkButton", "ConfirmCancelButton"}, DialogResult::OK, {"ItemOpen", "ItemOpen"}},
        {{"ConfirmOkButton", "ConfirmOkButton"}, DialogResult::OK, {"ItemOpen", "ItemOpen"}},
    };
    for (const Case& c : cases) {
        trace.clear();
        engine::Task<DialogResult> task = ConfirmDialog::ShowAsync("Watch the ad?");
        EXPECT_TRUE(EffectsPlayed().empty()) << "the open sound comes once the dialog is there";
        ASSERT_TRUE(StepUntilReady("ConfirmOkButton"));
        EXPECT_EQ(TextOf("Message"), "Watch the ad?");
        // Both buttons found before the first click: the answer destroys the dialog at the frame's end.
        std::vector<engine::GameObject*> targets;
        for (const std::string& name : c.clicks) targets.push_back(Find(name));
        for (engine::GameObject* target : targets) engine::EventSystem::Click(target);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.answer);
        EXPECT_EQ(EffectsPlayed(), c.sounds);
        Step();
        EXPECT_EQ(Find("ConfirmDialog"), nullptr);
    }
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(ConfirmDialogTest, DestroyedUnansweredItAnswersCancelWithTheCloseSound) {
    engine::Task<DialogResult> task = ConfirmDialog::ShowAsync("");
    ASSERT_TRUE(StepUntilReady("ConfirmOkButton"));
    EXPECT_EQ(TextOf("Message"), "") << "an empty question opens as it is";
    // Drops the opening sound, so what is left afterwards was played by the destruction alone.
    trace.clear();
    engine::Object::Destroy(Find("ConfirmDialog"));
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), DialogResult::Cancel);
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemClose"});
}

TEST_F(ConfirmDialogTest, TheCancelCaptionIsInThePlayersLanguage) {
    for (const auto& [language, caption] : {std::pair{0, "Cancel"}, std::pair{1, "キャンセル"}}) {
        SetLanguage(language);
        // The answer is not needed here, so the task is let go; the dialog still has to be closed
        // each round, or the next lookup could meet the old button.
        ConfirmDialog::ShowAsync("?").Forget();
        ASSERT_TRUE(StepUntilReady("ConfirmCancelButton"));
        EXPECT_EQ(Find("ConfirmCancelButton")->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>()->text,
                  caption);
        Click("ConfirmCancelButton");
        Step();
    }
}

}  // namespace
