/*
 * Drives the language dialog from opening to its answer and checks what a click leaves behind: the
 * task's result, the language in memory, the settings file, the log and the sound. English answers
 * OK and Japanese answers Cancel, and Cancel is also the result of a dialog destroyed without an
 * answer, so the result alone does not tell what was chosen. The tests therefore read the stored
 * language beside it. The last test makes writing the file fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/input/EventSystem.h"
#include "game/data/SettingsNotSavedError.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/LanguageDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Quenhollow::UserDataManager;
using Strings = std::vector<std::string>;

class LanguageDialogTest : public qhtest::DialogStage {
protected:
    int Language() const { return UserDataManager::configUser().Language; }
};

TEST_F(LanguageDialogTest, EachButtonStoresItsLanguageAndSavesOnceWhateverWasStored) {
    struct Case {
        int stored;
        std::string button;
        int language;
        DialogResult result;
    };
    // The stored values include 7, which neither button stands for; the outcome depends on the
    // button alone.
    const Case cases[] = {
        {1, "LanguageEnglishButton", 0, DialogResult::OK},
        {0, "LanguageJapaneseButton", 1, DialogResult::Cancel},
        {0, "LanguageEnglishButton", 0, DialogResult::OK},   // the language already in effect: saved all the same
        {7, "LanguageJapaneseButton", 1, DialogResult::Cancel},
    };
    for (const Case& c : cases) {
        SetLanguage(c.stored);
        // With the file removed, the comparison below can pass only if this click wrote it, even
        // where the language stays 0.
        std::filesystem::remove(dataDir / "ConfigUser.json");
        engine::Task<DialogResult> task = LanguageDialog::ShowAsync("Language Settings");
        ASSERT_TRUE(StepUntilReady(c.button));
        EXPECT_EQ(TextOf("LanguageHeading"), "Language Settings");
        trace.clear();
        const std::string line = "現在の言語設定は" + std::to_string(c.language);
        // The log keeps lines of earlier passes: the first and third cases both log language 0, so
        // the growth by one is checked, not the total.
        const int logged = CountLog(line);
        ClickTwice(c.button);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.result);
        EXPECT_EQ(Language(), c.language);
        EXPECT_EQ(EffectsPlayed(), Strings{"Question_Answer"});
        EXPECT_EQ(SettingsFile(), "{\"Language\":" + std::to_string(c.language) +
                                      ",\"BGMVolume\":10,\"SeVolume\":10,\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}\n");
        EXPECT_EQ(CountLog(line), logged + 1);
        Step();
        // Without this wait the next pass's click could fall into the throttle window of this one
        // and be dropped.
        WaitPastThrottle();
    }
}

TEST_F(LanguageDialogTest, PressesOnBothButtonsLetTheFirstDecide) {
    SetLanguage(1);
    engine::Task<DialogResult> task = LanguageDialog::ShowAsync("言語設定");
    ASSERT_TRUE(StepUntilReady("LanguageEnglishButton"));
    engine::GameObject* english = Find("LanguageEnglishButton");
    engine::GameObject* japanese = Find("LanguageJapaneseButton");
    // English decides with OK and 0; had the second press counted, the result would be Cancel and
    // the language 1.
    engine::EventSystem::Click(english);
    engine::EventSystem::Click(japanese);
    EXPECT_EQ(task.Result(), DialogResult::OK);
    EXPECT_EQ(Language(), 0);
}

TEST_F(LanguageDialogTest, DestroyedBeforeAnyClickItStoresAndSavesNothing) {
    SetLanguage(0);
    const std::string before = SettingsFile();
    engine::Task<DialogResult> task = LanguageDialog::ShowAsync("Language Settings");
    ASSERT_TRUE(StepUntilReady("LanguageEnglishButton"));
    trace.clear();
    engine::Object::Destroy(Find("LanguageDialog"));
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), DialogResult::Cancel);
    EXPECT_EQ(Language(), 0) << "no Japanese that nobody chose";
    EXPECT_EQ(SettingsFile(), before);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(LanguageDialogTest, AFailedSaveIsLoggedOnceAndEndsTheTaskWhileTheLanguageHolds) {
    UserDataManager::UseFileSystemForTests(files);
    // Only the write fails, so the language is already 1 in memory when the task ends with the
    // error.
    files.FailAt(qhtest::FaultyFileSystem::Step::Write);
    engine::Task<DialogResult> task = LanguageDialog::ShowAsync("Language Settings");
    ASSERT_TRUE(StepUntilReady("LanguageJapaneseButton"));
    Click("LanguageJapaneseButton");
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Quenhollow::SettingsNotSavedError);
    EXPECT_EQ(Language(), 1) << "in effect for the rest of the run";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The failed save must not keep the dialog on screen; its removal shows after a step.
    Step();
    EXPECT_EQ(Find("LanguageDialog"), nullptr);
}

}  // namespace
