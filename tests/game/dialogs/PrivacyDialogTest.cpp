/*
 * Checks the privacy dialog: its texts, its consent switch, and what Accept or destruction does to
 * the stored settings. The switch changes the consent in memory at once but saves nothing; Accept
 * stamps or empties the date and writes the file, while destruction brings back the last saved
 * consent. The fixture fixes the clock and the locale, so the date written can be compared as
 * text. Tests open the dialog through one helper and read the sounds, the memory and the file
 * after each step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LocalTime.h"
#include "engine/core/LogSink.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "game/data/PolicyPages.h"
#include "game/data/UserDataManager.h"
#include "game/data/SettingsNotSavedError.h"
#include "game/dialogs/PrivacyDialog.h"
#include "tests/game/dialogs/DialogStage.h"
#include "tests/support/LocalTimePoint.h"

namespace {

using Quenhollow::UserDataManager;
using Strings = std::vector<std::string>;

// A plain function, because the clock hook takes its address; the time is a local one, so the
// expected text does not depend on the machine's time zone.
std::chrono::system_clock::time_point FixedNow() { return qhtest::LocalTimePoint(2027, 3, 4, 5, 6, 7); }

class PrivacyDialogTest : public qhtest::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        engine::LocalTime::SetClockForTests(&FixedNow);
        engine::LocalTime::SetLocaleForTests("C");
    }

    Quenhollow::ConfigUser& config() { return UserDataManager::configUser(); }
    bool ToggleOn() const { return Find("PrivacyToggle")->GetComponent<engine::Toggle>()->isOn; }

    engine::Task<DialogResult> Open() {
        engine::Task<DialogResult> task = PrivacyDialog::ShowAsync();
        // EXPECT and not ASSERT: gtest's ASSERT returns without a value, which a function that
        // returns a task cannot do.
        EXPECT_TRUE(StepUntilReady("PrivacyAcceptButton"));
        return task;
    }
};

TEST_F(PrivacyDialogTest, ItShowsTheTextsOfTheLanguageAroundThePageAddresses) {
    const std::string policy = Quenhollow::PolicyPages::PrivacyPolicyUrl();
    ASSERT_EQ(policy.rfind("file:///", 0), 0u) << policy;
    EXPECT_TRUE(std::filesystem::is_regular_file(policy.substr(7))) << "the link opens a page that exists";
    const std::string ads = Quenhollow::PolicyPages::AdNetworkDataUseUrl();

    struct Case {
        int language;
        std::string title, advertising, accept, infoStart, infoEnd, detailStart;
    };
    // The long texts are checked by their start and end, and the page addresses between them
    // separately.
    const Case cases[] = {
        {0, "Data Privacy Consent", "Advertising", "Accept", "This app collects certain information",
         "some features may not function properly if you deny our access.", "Our ad providers will collect data"},
        {1, "データプライバシーの合意", "広告", "合意", "このアプリは、広告目的で", "ご了承ください。",
         "私たちの広告プロバイダーは"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        engine::Task<DialogResult> task = Open();
        EXPECT_EQ(TextOf("PrivacyTitle"), c.title);
        EXPECT_EQ(TextOf("AdvertisingHeading"), c.advertising);
        // The accept text serves only to tell the language of the row here.
        EXPECT_EQ(TextOf("Caption"), c.accept == "Accept" ? "I consent" : "同意する") << "the switch's own caption";
        const std::string info = TextOf("PrivacyInfo");
        EXPECT_EQ(info.rfind(c.infoStart, 0), 0u) << info;
        EXPECT_NE(info.find("\n\n" + policy + "\n\n"), std::string::npos) << "the address on a line of its own";
        // Compares the tail: with a text of 100 characters and an ending of 20 it starts at 80.
        EXPECT_EQ(info.substr(info.size() - c.infoEnd.size()), c.infoEnd);
        const std::string detail = TextOf("AdvertisingDetail");
        EXPECT_EQ(detail.rfind(c.detailStart, 0), 0u) << detail;
        // The extra 2 is for the two line breaks before the address, which has to be the very end
        // of the text.
        EXPECT_EQ(detail.substr(detail.size() - ads.size() - 2), "\n\n" + ads);
        auto* dialog = Find("PrivacyDialog")->GetComponent<PrivacyDialog>();
        // Read through the dialog's field, so the label itself is checked without a lookup by
        // name.
        EXPECT_EQ(dialog->_acceptText->text, c.accept);
        engine::Object::Destroy(Find("PrivacyDialog"));
        Step();
    }

    // With a language that has no texts nothing is written: the title is the template's English
    // one and the information stays empty.
    SetLanguage(7);  // the template's texts stay
    Open().Forget();
    EXPECT_EQ(TextOf("PrivacyTitle"), "Data Privacy Consent");
    EXPECT_EQ(TextOf("PrivacyInfo"), "");
}

TEST_F(PrivacyDialogTest, ItOpensShowingTheStoredConsentWithOnlyTheOpenSound) {
    // Opening with a stored consent sets the switch on, which must not count as a click: no answer
    // sound and no change to the consent.
    for (const bool stored : {false, true}) {
        config().PrivacyAccept = stored;
        trace.clear();
        engine::Task<DialogResult> task = Open();
        EXPECT_EQ(ToggleOn(), stored);
        EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});
        EXPECT_EQ(config().PrivacyAccept, stored);
        engine::Object::Destroy(Find("PrivacyDialog"));
        Step();
    }
}

TEST_F(PrivacyDialogTest, TheToggleAndTheConsentAlwaysAgreeEvenForADroppedClick) {
    engine::Task<DialogResult> task = Open();
    // Taken after opening, so the comparison at the end covers the three clicks alone.
    const std::string fileBefore = SettingsFile();
    trace.clear();
    Click("PrivacyToggle");
    EXPECT_TRUE(ToggleOn());
    EXPECT_TRUE(config().PrivacyAccept);
    EXPECT_EQ(EffectsPlayed(), Strings{"Question_Answer"});

    Click("PrivacyToggle");  // within 500 ms: dropped, and the switch does not move either
    EXPECT_TRUE(ToggleOn());
    EXPECT_TRUE(config().PrivacyAccept);
    EXPECT_EQ(EffectsPlayed(), Strings{"Question_Answer"});

    WaitPastThrottle();
    Click("PrivacyToggle");
    EXPECT_FALSE(ToggleOn());
    EXPECT_FALSE(config().PrivacyAccept);
    EXPECT_EQ(EffectsPlayed(), (Strings{"Question_Answer", "Question_Answer"}));
    EXPECT_EQ(SettingsFile(), fileBefore) << "the switch saves nothing";
}

TEST_F(PrivacyDialogTest, AcceptStampsTheDateOrEmptiesItAndSaves) {
    struct Case {
        bool stored;
        int clicks;  // on the switch before Accept
        bool consent;
    };
    // One click reverses the stored value and none keeps it: stored true with one click gives
    // false. More than one would run into the throttle.
    const Case cases[] = {{false, 1, true}, {true, 1, false}, {true, 0, true}, {false, 0, false}};
    const std::string expected = "03/04/27 05:06:07";  // FixedNow in the classic short date, long time

    for (const Case& c : cases) {
        config().PrivacyAccept = c.stored;
        // An old date in both outcomes shows that Accept replaces it, by the new date or by an
        // empty text.
        config().PrivacyAcceptDate = "old";
        engine::Task<DialogResult> task = Open();
        for (int i = 0; i < c.clicks; ++i) Click("PrivacyToggle");
        trace.clear();
        Click("PrivacyAcceptButton");
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), DialogResult::OK);
        // Accept plays the same effect as opening; the trace was cleared before the click, so this
        // one is its own.
        EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});
        EXPECT_EQ(config().PrivacyAccept, c.consent);
        // Without consent the date is an empty text and not null, so the file has "" where
        // settings that never went through Accept have null.
        const std::string date = c.consent ? expected : "";
        EXPECT_EQ(config().PrivacyAcceptDate, date);
        EXPECT_EQ(SettingsFile(), std::string("{\"Language\":0,\"BGMVolume\":10,\"SeVolume\":10,\"PrivacyAccept\":") +
                                      (c.consent ? "true" : "false") + ",\"PrivacyAcceptDate\":\"" + date + "\"}\n");
        Step();
        EXPECT_EQ(Find("PrivacyDialog"), nullptr);
        // The next case clicks the same buttons again, and a click inside the window would be
        // dropped.
        WaitPastThrottle();
    }
}

TEST_F(PrivacyDialogTest, ALocaleThatIsNotInstalledFallsBackToTheClassicOne) {
    engine::LocalTime::SetLocaleForTests("xx_NOWHERE.UTF-8");
    // The clock stands still, so this text and the one taken in the classic locale can differ only
    // through the locale.
    const std::string fallback = engine::LocalTime::NowAsText();
    engine::LocalTime::SetLocaleForTests("C");
    EXPECT_EQ(fallback, engine::LocalTime::NowAsText());

    // The unknown locale is set again for the dialog itself: Accept must finish without a fault
    // and store the fallback text.
    engine::LocalTime::SetLocaleForTests("xx_NOWHERE.UTF-8");
    engine::Task<DialogResult> task = Open();
    Click("PrivacyToggle");
    Click("PrivacyAcceptButton");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(config().PrivacyAcceptDate, fallback);
}

TEST_F(PrivacyDialogTest, DestroyedBeforeAcceptTheConsentGoesBackToTheSavedOneAndNothingIsSaved) {
    engine::Task<DialogResult> task = Open();
    const std::string fileBefore = SettingsFile();
    Click("PrivacyToggle");
    // Makes sure the consent was really raised in memory; otherwise finding it false at the end
    // would prove nothing.
    ASSERT_TRUE(config().PrivacyAccept);
    trace.clear();
    engine::Object::Destroy(Find("PrivacyDialog"));
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), DialogResult::Cancel);
    EXPECT_TRUE(EffectsPlayed().empty()) << "no closing sound";
    EXPECT_FALSE(config().PrivacyAccept) << "a consent never confirmed leads to no advertising";
    // The date is stamped by Accept alone, so it has no value here.
    EXPECT_FALSE(config().PrivacyAcceptDate.has_value());
    EXPECT_EQ(SettingsFile(), fileBefore);
}

TEST_F(PrivacyDialogTest, WithTwoOpenOneAcceptedAndOneDestroyedMemoryAndFileAgree) {
    engine::Task<DialogResult> first = Open();
    // These are taken while one dialog is open, since the second brings objects with the same
    // names and a lookup could not tell them apart.
    engine::GameObject* firstToggle = Find("PrivacyToggle");
    engine::GameObject* firstAccept = Find("PrivacyAcceptButton");
    engine::GameObject* firstDialog = Find("PrivacyDialog");
    engine::Task<DialogResult> second = PrivacyDialog::ShowAsync();
    ASSERT_TRUE(StepUntil([&] { return CountShown("PrivacyDialog") == 2; }));
    Step();

    engine::EventSystem::Click(firstToggle);
    // Accept saves a consent of true while the second dialog, opened when it was false, is still
    // on screen.
    engine::EventSystem::Click(firstAccept);
    ASSERT_TRUE(first.IsCompleted());
    Step();
    ASSERT_EQ(CountShown("PrivacyDialog"), 1);
    EXPECT_NE(Find("PrivacyDialog"), firstDialog);
    engine::Object::Destroy(Find("PrivacyDialog"));
    Step();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), DialogResult::Cancel);
    // The destroyed dialog goes back to what is saved now, which is the first one's true. Going
    // back to the value from its own opening would leave false in memory and true in the file.
    EXPECT_TRUE(config().PrivacyAccept);
    EXPECT_NE(SettingsFile().find("\"PrivacyAccept\":true"), std::string::npos);
}

TEST_F(PrivacyDialogTest, AFailedSaveIsLoggedOnceAndEndsTheTaskWithTheFailureAfterTheConsentIsInMemory) {
    UserDataManager::UseFileSystemForTests(files);
    // Fails at creating the file, and goes on failing for the second dialog further down.
    files.FailAt(qhtest::FaultyFileSystem::Step::Create);
    engine::Task<DialogResult> task = Open();
    Click("PrivacyToggle");
    Click("PrivacyAcceptButton");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    // The caller still gets the failure from the task, although it has been logged already.
    EXPECT_THROW(task.Result(), Quenhollow::SettingsNotSavedError);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("ConfigUser.json")) << "the error names the file";
    EXPECT_TRUE(config().PrivacyAccept);
    // A missing date and an empty one both fail here, so the stamp must have been set before the
    // save was tried.
    EXPECT_FALSE(config().PrivacyAcceptDate.value_or("").empty());
    Step();
    EXPECT_EQ(Find("PrivacyDialog"), nullptr) << "the dialog does not stay on screen unanswerable";

    PrivacyDialog::ShowAsync().Forget();  // the menu does not wait: the failure is not logged again
    ASSERT_TRUE(StepUntilReady("PrivacyAcceptButton"));
    Click("PrivacyAcceptButton");
    Step();
    // The first failure left one error line and this one adds one: 2. Had Forget() logged it as
    // well, there would be 3.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(Exceptions(), 0);
}

}  // namespace
