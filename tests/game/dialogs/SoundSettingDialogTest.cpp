/*
 * Checks the two volume steps, music and effects, from the stored settings through the dialog to
 * the mixer. A press on plus or minus moves one step within 0 to 10, saves the settings, sends all
 * four mixer levels and updates the text. The fixture writes the steps into the shared user
 * settings before it opens the dialog, and tests read the results from those settings, the saved
 * file, the trace and the texts. The task from opening stays pending until the dialog closes, and
 * then tells Back from destruction.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/SoundSettingDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Quenhollow::UserDataManager;
using Strings = std::vector<std::string>;

class SoundSettingDialogTest : public qhtest::DialogStage {
protected:
    // Both steps are stored before the dialog is shown, since it displays and applies them when it
    // starts.
    engine::Task<DialogResult> Open(int bgm, int se) {
        UserDataManager::configUser().BGMVolume = bgm;
        UserDataManager::configUser().SeVolume = se;
        engine::Task<DialogResult> task = SoundSettingDialog::ShowAsync("Sound Settings");
        EXPECT_TRUE(StepUntilReady("SoundBackButton"));
        return task;
    }
    // The mixer lines traced since the trace was cleared.
    Strings MixerLines() const {
        // A search from position 0 backwards can match only at the start of the line, so this is a
        // prefix test; the order of the trace is kept.
        Strings lines;
        for (const std::string& line : trace)
            if (line.rfind("mixer ", 0) == 0) lines.push_back(line);
        return lines;
    }
    // Expected lines in the order they are sent, music before effects. The levels used by the
    // tests fit 20 * log10(step / 10): step 5 gives -6.02, step 1 gives -20.00 and step 10 gives
    // 0.00, while step 0 is held at -80.00.
    static Strings Levels(const char* music, const char* effects) {
        return {std::string("mixer BGM1Vol=") + music, std::string("mixer BGM2Vol=") + music,
                std::string("mixer SE1Vol=") + effects, std::string("mixer SE2Vol=") + effects};
    }
};

TEST(SoundStepTest, AStepMovesByOneAndStaysWithinZeroToTenForAnyStoredValue) {
    struct Case {
        int32_t stored, delta, expected;
    };
    // Stored values outside the range come back to it: 11 goes to 10 in either direction. INT_MAX
    // + 1 doesn't fit 32 bits; if it wrapped round to a negative number it would be clamped to 0
    // instead of the expected 10.
    const Case cases[] = {{5, 1, 6},   {5, -1, 4},  {10, 1, 10},       {0, -1, 0},       {11, -1, 10},
                          {11, 1, 10}, {-1, 1, 0},  {-1, -1, 0},       {INT_MAX, 1, 10}, {INT_MAX, -1, 10},
                          {INT_MIN, -1, 0}, {INT_MIN, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SoundSettingDialog::Stepped(c.stored, c.delta), c.expected) << c.stored << " " << c.delta;
}

TEST_F(SoundSettingDialogTest, ItShowsTheStoredStepsAndAppliesThemWhenItStarts) {
    trace.clear();
    engine::Task<DialogResult> task = Open(11, -1);
    EXPECT_EQ(TextOf("SoundHeading"), "Sound Settings");
    EXPECT_EQ(TextOf("BgmVolumeText"), "11") << "shown as stored";
    EXPECT_EQ(TextOf("SeVolumeText"), "-1");
    // The mixer gets limited values although the texts don't: 11 sounds like 10 and -1 like 0.
    EXPECT_EQ(MixerLines(), Levels("0.00", "-80.00"));
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});
}

TEST_F(SoundSettingDialogTest, EachPressSavesOnceAppliesToTheMixerAndShowsTheStep) {
    struct Case {
        int bgm, se;
        std::string button;
        std::string log;
        int bgmAfter, seAfter;
        Strings mixer;
        // True for the effects buttons alone, which play a sample so that the new level can be
        // heard.
        bool sample;
    };
    const Case cases[] = {
        {10, 10, "BgmPlusButton", "BGMボタンクリック1", 10, 10, Levels("0.00", "0.00"), false},
        {0, 10, "BgmMinusButton", "BGMボタンクリック-1", 0, 10, Levels("-80.00", "0.00"), false},
        {11, 10, "BgmMinusButton", "BGMボタンクリック-1", 10, 10, Levels("0.00", "0.00"), false},
        {6, 10, "BgmMinusButton", "BGMボタンクリック-1", 5, 10, Levels("-6.02", "0.00"), false},
        {10, 10, "SePlusButton", "SEボタンクリック1", 10, 10, Levels("0.00", "0.00"), true},
        {10, 0, "SeMinusButton", "SEボタンクリック-1", 10, 0, Levels("0.00", "-80.00"), true},
        {10, -1, "SePlusButton", "SEボタンクリック1", 10, 0, Levels("0.00", "-80.00"), true},
        {10, 2, "SeMinusButton", "SEボタンクリック-1", 10, 1, Levels("0.00", "-20.00"), true},
    };
    for (const Case& c : cases) {
        engine::Task<DialogResult> task = Open(c.bgm, c.se);
        // Whatever is read from the file below must then have been written by this press and not
        // by an earlier case.
        std::filesystem::remove(dataDir / "ConfigUser.json");
        trace.clear();
        // The log keeps growing over the cases and several share a text, so the count is compared
        // with the one before the press.
        const int logged = CountLog(c.log);
        ClickTwice(c.button);  // the second press within 500 ms is dropped
        EXPECT_EQ(CountLog(c.log), logged + 1);
        const auto& config = UserDataManager::configUser();
        EXPECT_EQ(config.BGMVolume, c.bgmAfter) << c.button;
        EXPECT_EQ(config.SeVolume, c.seAfter) << c.button;
        EXPECT_EQ(SettingsFile(), "{\"Language\":0,\"BGMVolume\":" + std::to_string(c.bgmAfter) +
                                      ",\"SeVolume\":" + std::to_string(c.seAfter) +
                                      ",\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}\n");
        // Exactly four lines, so this also shows that the dropped second press applied nothing.
        EXPECT_EQ(MixerLines(), c.mixer);
        EXPECT_EQ(TextOf("BgmVolumeText"), std::to_string(c.bgmAfter));
        EXPECT_EQ(TextOf("SeVolumeText"), std::to_string(c.seAfter));
        EXPECT_EQ(CountTrace("play MouseHover on SE2"), c.sample ? 1 : 0);
        EXPECT_TRUE(EffectsPlayed().empty()) << "nothing on the first effects source";
        // Removes this dialog so that lookups by name in the next case find the new one.
        engine::Object::Destroy(Find("SoundSettingDialog"));
        Step();
    }
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(SoundSettingDialogTest, BackClosesWithTheOpenSoundAgainAndADestroyedDialogIsSilent) {
    SetLanguage(1);
    engine::Task<DialogResult> back = Open(5, 5);
    EXPECT_EQ(TextOf("Caption"), "−") << "the minus caption is the template's";
    // Captions share one name, and the plain lookup finds the minus button's, so this one is
    // looked up beneath its own button.
    EXPECT_EQ(Find("SoundBackButton")->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>()->text,
              "戻る");
    trace.clear();
    Click("SoundBackButton");
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_EQ(back.Result(), DialogResult::OK);
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});
    Step();

    engine::Task<DialogResult> destroyed = Open(5, 5);
    trace.clear();
    engine::Object::Destroy(Find("SoundSettingDialog"));
    Step();
    // The task still completes, so code that waits for the answer isn't left hanging.
    EXPECT_EQ(destroyed.Result(), DialogResult::Cancel);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(SoundSettingDialogTest, AFailedSaveIsLoggedOnceAndTheDialogStaysUsable) {
    UserDataManager::UseFileSystemForTests(files);
    engine::Task<DialogResult> task = Open(5, 5);
    files.FailAt(qhtest::FaultyFileSystem::Step::Create);
    trace.clear();
    Click("BgmPlusButton");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("ConfigUser.json"));
    EXPECT_EQ(TextOf("BgmVolumeText"), "6") << "the step in effect is the one shown and heard";
    // Music went from 5 to 6, which is -4.44; the effects level is unchanged but is sent again.
    EXPECT_EQ(MixerLines(), Levels("-4.44", "-6.02"));

    files.FailAt(qhtest::FaultyFileSystem::Step::None);
    WaitPastThrottle();
    Click("BgmPlusButton");
    // 7 and not 6: the step whose save failed was kept in memory, and the next press builds on it.
    EXPECT_EQ(TextOf("BgmVolumeText"), "7");
    EXPECT_NE(SettingsFile().find("\"BGMVolume\":7"), std::string::npos);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(Exceptions(), 0);
}

}  // namespace
