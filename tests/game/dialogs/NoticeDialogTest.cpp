/*
 * Checks the two short notices, right and wrong, which close by themselves after one second of
 * game time and raise no touch flag. The tests start them, step the game clock and count what is
 * on screen. Texts follow languages 0 and 1, and another value leaves those of the template.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/dialogs/CorrectDialog.h"
#include "game/dialogs/WrongDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

class NoticeDialogTest : public qhtest::DialogStage {
protected:
    std::string NoticeText(const std::string& root) const {
        engine::GameObject* notice = Find(root);
        if (notice == nullptr) return "<no " + root + ">";
        // The search starts at the notice's own root, because both notices have a "Panel" and a
        // "Message" and may be open together.
        engine::Transform* panel = notice->transform()->Find("Panel");
        return panel->Find("Message")->gameObject()->GetComponent<engine::Text>()->text;
    }
};

TEST_F(NoticeDialogTest, TheTextFollowsTheLanguageAndAnyOtherValueKeepsTheTemplates) {
    struct Row {
        int language;
        const char* right;
        const char* wrong;
    };
    for (const Row& row : {Row{0, "Right", "Wrong"}, Row{1, "正解", "エラー"}, Row{7, "Right", "Wrong"}}) {
        SetLanguage(row.language);
        CorrectDialog::ShowAsync();
        WrongDialog::ShowAsync();
        ASSERT_TRUE(StepUntil([&] { return CountShown("CorrectDialog") == 1 && CountShown("WrongDialog") == 1; }));
        EXPECT_EQ(NoticeText("CorrectDialog"), row.right) << "language " << row.language;
        EXPECT_EQ(NoticeText("WrongDialog"), row.wrong) << "language " << row.language;
        // Longer than a notice lasts, so both are gone and the next row's counts start from zero.
        StepSeconds(1.1f);
    }
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(NoticeDialogTest, ANoticeGoesOneSecondOfGameTimeAfterItIsShownAndSetsNoFlag) {
    CorrectDialog::ShowAsync();
    ASSERT_TRUE(StepUntilShown("CorrectDialog"));
    EXPECT_FALSE(play().NowItemOpenFlg || play().NowLetterOpenFlg);
    StepSeconds(0.5f);
    WrongDialog::ShowAsync();  // started half a second later: both on screen together
    ASSERT_TRUE(StepUntilShown("WrongDialog"));
    EXPECT_EQ(CountShown("CorrectDialog"), 1);
    StepSeconds(0.45f);  // about 0.97 s after the first was shown
    EXPECT_EQ(CountShown("CorrectDialog"), 1);
    Step(3);
    EXPECT_EQ(CountShown("CorrectDialog"), 0);
    EXPECT_EQ(CountShown("WrongDialog"), 1);
    // The second notice has now had 0.45 s, three frames and another 0.5 s, counted from its own
    // start.
    StepSeconds(0.5f);
    EXPECT_EQ(CountShown("WrongDialog"), 0);
}

TEST_F(NoticeDialogTest, GameTimeScaledDownKeepsTheNoticeLonger) {
    // The destructor puts the scale back even when an ASSERT leaves the test early, so later tests
    // run at normal speed.
    struct HalfSpeed {
        HalfSpeed() { engine::Time::timeScale = 0.5f; }
        ~HalfSpeed() { engine::Time::timeScale = 1.0f; }
    } halfSpeed;
    CorrectDialog::ShowAsync();
    ASSERT_TRUE(StepUntilShown("CorrectDialog"));
    // At half speed 1.5 s are 0.75 s of game time, too few; with the next 0.6 s it is 2.1 s, or
    // 1.05 s of game time.
    StepSeconds(1.5f);
    EXPECT_EQ(CountShown("CorrectDialog"), 1);
    StepSeconds(0.6f);
    EXPECT_EQ(CountShown("CorrectDialog"), 0);
}

}  // namespace
