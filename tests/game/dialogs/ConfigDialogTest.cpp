/*
 * Runs the settings menu on a test stage: a test opens it in a chosen language, clicks its buttons
 * by name, steps frames and reads captions, sounds, log lines and the menu's result. Opening is
 * asynchronous, so a click has to wait until the button is ready, and a destroyed dialog is gone
 * only after a further step. Sub-dialogs open beside the menu and outlive it when it closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/ConfigDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Strings = std::vector<std::string>;

class ConfigDialogTest : public qhtest::DialogStage {
protected:
    // The language has to be set before ShowAsync, since the captions are fixed at opening. The
    // wait uses EXPECT and not ASSERT, because a fatal assertion cannot leave a function that
    // returns a value.
    engine::Task<DialogResult> Open(int language) {
        SetLanguage(language);
        engine::Task<DialogResult> task = ConfigDialog::ShowAsync(language == 0 ? "Config" : "設定");
        EXPECT_TRUE(StepUntilReady("ConfigBackButton"));
        return task;
    }
    std::string CaptionOf(const std::string& button) const {
        return Find(button)->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>()->text;
    }
    Strings Captions() const {
        return {CaptionOf("LanguageButton"), CaptionOf("SoundButton"), CaptionOf("PrivacyButton"),
                CaptionOf("ConfigBackButton")};
    }
};

TEST_F(ConfigDialogTest, TheCaptionsFollowTheLanguageAndTheHeadingsOfOtherLanguagesAreJapanese) {
    struct Case {
        int language;
        Strings captions;
        std::string languageHeading, soundHeading;
    };
    // Language 7 stands for one the game does not have: the menu captions show both languages,
    // while the headings of the sub-dialogs fall back to Japanese.
    const Case cases[] = {
        {0, {"Language", "Sound", "Privacy", "Back"}, "Language Settings", "Sound Settings"},
        {1, {"言語", "サウンド", "プライバシー", "戻る"}, "言語設定", "サウンド設定"},
        {7, {"Language / 言語", "Sound / サウンド", "Privacy / プライバシー", "Back / 戻る"}, "言語設定", "サウンド設定"},
    };
    for (const Case& c : cases) {
        engine::Task<DialogResult> task = Open(c.language);
        EXPECT_EQ(Captions(), c.captions) << "language " << c.language;
        Click("LanguageButton");
        ASSERT_TRUE(StepUntilReady("LanguageEnglishButton"));
        EXPECT_EQ(TextOf("LanguageHeading"), c.languageHeading);
        Click("SoundButton");
        ASSERT_TRUE(StepUntilReady("SoundBackButton"));
        EXPECT_EQ(TextOf("SoundHeading"), c.soundHeading);
        // All three dialogs are still open here. They go before the next round so that lookups by
        // name find that round's objects.
        for (const char* root : {"LanguageDialog", "SoundSettingDialog", "ConfigDialog"})
            engine::Object::Destroy(Find(root));
        Step();
        WaitPastThrottle();
    }
}

// Of the two ItemOpen sounds one is for opening and one for Back. Destruction without an answer
// gives Cancel and no sound.
TEST_F(ConfigDialogTest, BackClosesWithOkAndTheOpenSoundTwiceWhileADestroyedMenuIsSilent) {
    trace.clear();
    engine::Task<DialogResult> back = Open(0);
    EXPECT_EQ(TextOf("ConfigHeading"), "Config");
    Click("ConfigBackButton");
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_EQ(back.Result(), DialogResult::OK);
    EXPECT_EQ(EffectsPlayed(), (Strings{"ItemOpen", "ItemOpen"}));
    Step();

    engine::Task<DialogResult> destroyed = Open(0);
    trace.clear();
    engine::Object::Destroy(Find("ConfigDialog"));
    Step();
    ASSERT_TRUE(destroyed.IsCompleted());
    EXPECT_EQ(destroyed.Result(), DialogResult::Cancel);
    EXPECT_TRUE(EffectsPlayed().empty());
}

// The open menu does not follow the change and stays Japanese, while the sound dialog opened
// afterwards uses the new language.
TEST_F(ConfigDialogTest, AfterSwitchingToEnglishTheMenuKeepsItsCaptionsButTheNextHeadingIsEnglish) {
    engine::Task<DialogResult> menu = Open(1);
    Click("LanguageButton");
    EXPECT_TRUE(log.Contains("言語ボタンクリック"));
    ASSERT_TRUE(StepUntilReady("LanguageEnglishButton"));
    Click("LanguageEnglishButton");
    Step();
    EXPECT_EQ(Quenhollow::UserDataManager::configUser().Language, 0);
    EXPECT_EQ(Captions(), (Strings{"言語", "サウンド", "プライバシー", "戻る"}));
    EXPECT_EQ(TextOf("ConfigHeading"), "設定");
    Click("SoundButton");
    ASSERT_TRUE(StepUntilReady("SoundBackButton"));
    EXPECT_EQ(TextOf("SoundHeading"), "Sound Settings");
    EXPECT_FALSE(menu.IsCompleted());
}

TEST_F(ConfigDialogTest, ClicksWithin500MsOpenOneSubDialogAndClicksFurtherApartTwo) {
    engine::Task<DialogResult> menu = Open(0);
    ClickTwice("LanguageButton");
    ASSERT_TRUE(StepUntilShown("LanguageDialog"));
    Step(3);
    EXPECT_EQ(CountShown("LanguageDialog"), 1);
    // Past the throttle the same button works again, even with its first dialog still open, so a
    // second copy appears.
    WaitPastThrottle();
    Click("LanguageButton");
    ASSERT_TRUE(StepUntil([&] { return CountShown("LanguageDialog") == 2; }));
    EXPECT_EQ(CountLog("言語ボタンクリック"), 2);
}

TEST_F(ConfigDialogTest, BackWhileASubDialogIsOpenClosesOnlyTheMenu) {
    engine::Task<DialogResult> menu = Open(0);
    Click("PrivacyButton");
    EXPECT_TRUE(log.Contains("プライバシーボタンクリック"));
    ASSERT_TRUE(StepUntilReady("PrivacyAcceptButton"));
    // Reaches the menu's own button from its root and clicks it directly, with the privacy dialog
    // still open on the stage.
    engine::EventSystem::Click(Find("ConfigDialog")->transform()->Find("Window")->Find("ConfigBackButton")->gameObject());
    ASSERT_TRUE(menu.IsCompleted());
    Step();
    EXPECT_EQ(CountShown("ConfigDialog"), 0);
    EXPECT_EQ(CountShown("PrivacyDialog"), 1);
}

}  // namespace
