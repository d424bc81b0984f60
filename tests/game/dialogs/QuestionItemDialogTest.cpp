/*
 * Drives the dialog of a locked item as a player would: a lock is opened by id, digit keys fill
 * its field, and Enter, Cancel or destruction ends it. The outcome is read back from the field,
 * the log, the played effects, the open flags and the list of recorded events. The fixture's
 * helpers share one trace, which tests clear just before the action under test so that sounds from
 * opening or typing don't count. A recorded event is what makes a lock solved, so a right answer
 * changes what the next opening shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "game/dialogs/MessageDialog.h"
#include "game/dialogs/QuestionItemDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kCodeLock = 0;    // MaxNum 4, code "0042", its event shows "Letter zero"
constexpr int32_t kNoDigits = 1;    // MaxNum 0, code "1"
constexpr int32_t kNoCode = 2;      // MaxNum 3, no code at all
constexpr int32_t kItemLock = 3;    // code "7", its event hands out item 2
// Recorded by the right answer to the code lock; a test that puts it on the list beforehand gets
// that lock in its solved form.
constexpr int32_t kLetterEvent = 10;

class QuestionItemDialogTest : public qhtest::DialogStage {
protected:
    // Starts the dialog without keeping its result, then steps until its root object is ready. The
    // EXPECT doesn't stop a test and the result can be null, so callers that use the pointer
    // assert it first.
    QuestionItemDialog* Open(int32_t lockId) {
        QuestionItemDialog::ShowAsync(lockId).Forget();
        EXPECT_TRUE(StepUntilReady("QuestionItemDialog"));
        engine::GameObject* root = Find("QuestionItemDialog");
        return root != nullptr ? root->GetComponent<QuestionItemDialog>() : nullptr;
    }
    // Presses the digit keys of the text, each key's presses past its throttle.
    void Type(const std::string& digits) {
        for (char digit : digits) {
            Click(std::string("Number") + digit + "Button");
            // Needed for repeated digits: in "0042" the second zero would fall within the first
            // one's throttle window and be dropped.
            WaitPastThrottle();
        }
    }
    // A missing field gives a text no lock can hold, so it can't pass for an empty one in the
    // comparisons with "".
    std::string Field() const {
        engine::GameObject* field = Find("InputField");
        return field != nullptr ? field->GetComponent<engine::InputField>()->text : "<no field>";
    }
    bool Logged(const std::string& line) const { return log.Contains(line); }
    bool Recorded(int32_t eventId) const {
        const auto& events = manager->oneGame.NowUnlockedScenarios;
        return std::find(events.begin(), events.end(), eventId) != events.end();
    }
};

TEST_F(QuestionItemDialogTest, TheFieldTakesAtMostTheLocksDigitsAndAFullFieldIsSilent) {
    Open(kCodeLock);
    EXPECT_EQ(Field(), "");
    trace.clear();
    // Five presses on a lock of four digits: 9, 8, 7 and 6 are entered with a sound each, and the
    // 5 is refused with none, hence four effects.
    for (const char* key : {"Number9Button", "Number8Button", "Number7Button", "Number6Button", "Number5Button"})
        Click(key);  // different keys do not throttle each other
    EXPECT_EQ(Field(), "9876");
    EXPECT_EQ(EffectsPlayed(), Strings(4, "Hit_Number"));
}

TEST_F(QuestionItemDialogTest, TwoPressesOfOneKeyWithinTheWindowEnterOneDigit) {
    Open(kCodeLock);
    // The second press is dropped, so the field holds "3" and not "33"; once the window has
    // passed, the same key counts again.
    ClickTwice("Number3Button");
    EXPECT_EQ(Field(), "3");
    WaitPastThrottle();
    Click("Number3Button");
    EXPECT_EQ(Field(), "33");
}

TEST_F(QuestionItemDialogTest, ALockThatTakesNoDigitComparesTheEmptyField) {
    Open(kNoDigits);
    trace.clear();
    Click("Number1Button");
    EXPECT_EQ(Field(), "");
    EXPECT_TRUE(EffectsPlayed().empty());
    // The field is still empty here, so Enter compares "" with the code "1" and answers wrong.
    Click("EnterButton");
    EXPECT_TRUE(Logged("入力文字が違います"));
    EXPECT_EQ(EffectsPlayed(), Strings{"NG"});
}

// The typed text against the code, exactly and character by character.
struct CodeCase {
    int32_t lock;
    std::string typed;
    // Selects the whole expected outcome: the log line, whether the event is recorded, the last
    // sound and the notice dialog.
    bool right;
};

class CodeComparisonTest : public QuestionItemDialogTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeComparisonTest, EnterIsRightOnlyForTheExactCode) {
    const CodeCase& c = GetParam();
    Open(c.lock);
    Type(c.typed);
    // Makes sure no key press was lost, so that a wrong answer comes from the comparison and not
    // from the typing.
    EXPECT_EQ(Field(), c.typed);
    trace.clear();
    Click("EnterButton");
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_EQ(Logged("正解！！"), c.right);
    EXPECT_EQ(Logged("入力文字が違います"), !c.right);
    EXPECT_EQ(Recorded(kLetterEvent), c.right);
    // Only the last effect is compared, because a right code first plays the opening sound of the
    // letter its event shows.
    EXPECT_EQ(EffectsPlayed().back(), c.right ? "Question_Answer" : "NG");
    ASSERT_TRUE(StepUntilShown(c.right ? "CorrectDialog" : "WrongDialog"));
    EXPECT_EQ(CountShown("QuestionItemDialog"), 0) << "every answer closes the dialog";
}

// As numbers "0042", "042" and "42" would all be 42, so these cases fail if the code is ever
// compared by value. "004" is a mere prefix and "0043" differs in the last digit. A lock with no
// code is not opened even by the empty field.
INSTANTIATE_TEST_SUITE_P(Codes, CodeComparisonTest,
                         ::testing::Values(CodeCase{kCodeLock, "0042", true}, CodeCase{kCodeLock, "042", false},
                                           CodeCase{kCodeLock, "42", false}, CodeCase{kCodeLock, "", false},
                                           CodeCase{kCodeLock, "0043", false}, CodeCase{kCodeLock, "004", false},
                                           CodeCase{kNoCode, "", false}, CodeCase{kNoCode, "123", false}),
                         [](const auto& info) {
                             // The cases use just two locks, so whatever isn't the code lock is
                             // named NoCode, as in "NoCodeTypedNothing".
                             const std::string lock = info.param.lock == kCodeLock ? "CodeLock" : "NoCode";
                             return lock + "Typed" + (info.param.typed.empty() ? std::string("Nothing") : info.param.typed);
                         });

TEST_F(QuestionItemDialogTest, TheRightCodeStartsTheNoticeThenTheEventThenCutsTheLettersOpeningSound) {
    Open(kCodeLock);
    Type("0042");
    trace.clear();
    Click("EnterButton");
    // The letter dialog opened by the event plays its sound at once; the answer's sound follows
    // on the same source and cuts it off.
    EXPECT_EQ(EffectsPlayed(), (Strings{"OpenLetter", "Question_Answer"}));
    // The item flag is down and the letter flag is up: the event's dialog now holds the play.
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_TRUE(play().NowLetterOpenFlg);

    // Waits for both dialogs, so that the trace has both instantiate lines before their order is
    // compared.
    ASSERT_TRUE(StepUntil([&] { return CountShown("CorrectDialog") == 1 && CountShown("MessageDialog") == 1; }));
    const auto notice = std::find(trace.begin(), trace.end(), "instantiate Prefabs/Dialogs/CorrectDialog/CorrectDialogPrefab");
    const auto letter = std::find(trace.begin(), trace.end(), "instantiate Prefabs/Dialogs/MessageDialog/MessageDialogPrefab");
    ASSERT_NE(notice, trace.end());
    ASSERT_NE(letter, trace.end());
    // Both iterators point into the same trace, so the smaller one is the earlier line.
    EXPECT_LT(notice, letter) << "the notice was started before the event";
    EXPECT_EQ(Find("MessageDialog")->GetComponent<MessageDialog>()->_message->text, "Letter zero");
}

TEST_F(QuestionItemDialogTest, AnItemEventOpensThePickupDialogWhoseOpeningSoundIsCutToo) {
    Open(kItemLock);
    Type("7");
    trace.clear();
    Click("EnterButton");
    EXPECT_EQ(EffectsPlayed(), (Strings{"ItemOpen", "Question_Answer"}));
    EXPECT_TRUE(play().NowItemOpenFlg) << "raised again by the pickup dialog";
    ASSERT_TRUE(StepUntilShown("PickupItemDialog"));
    EXPECT_EQ(TextOf("Description"), "A key");
}

TEST_F(QuestionItemDialogTest, AWrongCodeLeavesTheLockUnsolvedForAnotherTryAtOnce) {
    Open(kCodeLock);
    Type("1");
    Click("EnterButton");
    ASSERT_TRUE(StepUntilShown("WrongDialog"));
    EXPECT_FALSE(Recorded(kLetterEvent));
    QuestionItemDialog* again = Open(kCodeLock);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Field(), "") << "a fresh dialog";
    // The Enter button is hidden on a solved lock, so an active one shows that the lock still
    // counts as unsolved.
    EXPECT_TRUE(again->_enterButton->gameObject()->activeSelf());
}

TEST_F(QuestionItemDialogTest, CancelLogsAndPlaysTheCloseSoundAndChangesNothingElse) {
    Open(kCodeLock);
    // The right code is typed on purpose: cancelling must not evaluate it.
    Type("0042");
    trace.clear();
    Click("CancelButton");
    EXPECT_TRUE(Logged("キャンセル"));
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemClose"});
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_FALSE(Recorded(kLetterEvent));
    // Gives a notice dialog time to appear before its absence is checked.
    Step(3);
    EXPECT_EQ(CountShown("CorrectDialog") + CountShown("WrongDialog"), 0);
}

TEST_F(QuestionItemDialogTest, DestroyedUnansweredItAnswersAsCancel) {
    Open(kCodeLock);
    trace.clear();
    // No button is pressed here; the destruction alone has to log, play the close sound and lower
    // the flag.
    engine::Object::Destroy(Find("QuestionItemDialog"));
    Step();
    EXPECT_TRUE(Logged("キャンセル"));
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemClose"});
    EXPECT_FALSE(play().NowItemOpenFlg);
}

TEST_F(QuestionItemDialogTest, ASolvedLockShowsItsMessageAndOnlyCancelButStillGivesItsHint) {
    // Must come before Open, so that the dialog finds the event already recorded and builds its
    // solved form.
    play().NowUnlockedScenarios.push_back(kLetterEvent);
    QuestionItemDialog* dialog = Open(kCodeLock);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf("Description"), "Code lock open");
    EXPECT_EQ(play().HintText, "Hint of the code lock");
    EXPECT_FALSE(dialog->_enterButton->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->_inputField->gameObject()->activeSelf());
    for (int n = 0; n < 10; ++n) EXPECT_EQ(Find("Number" + std::to_string(n) + "Button"), nullptr) << n;
    EXPECT_TRUE(dialog->_cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->_hintButton->gameObject()->activeSelf());
    trace.clear();
    Click("CancelButton");
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemClose"});
}

TEST_F(QuestionItemDialogTest, AnUnsolvedLockShowsItsQuestionPictureAndHint) {
    QuestionItemDialog* dialog = Open(kCodeLock);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf("Description"), "Code lock");
    EXPECT_EQ(play().HintText, "Hint of the code lock");
    ASSERT_NE(dialog->_dialogPanelImage->sprite, nullptr);
    EXPECT_EQ(dialog->_dialogPanelImage->sprite->path, "Images/Locks/Footlocker");
    EXPECT_FALSE(dialog->_hintButton->gameObject()->activeSelf());
    EXPECT_EQ(dialog->questionItemid, kCodeLock);
}

}  // namespace
