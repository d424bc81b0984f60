/*
 * Follows a hint offer from a dialog's button through the confirmation and, where no consent is
 * saved, the consent dialog, up to the ad request and the hint it earns. Progress is read from the
 * trace, which has a line for each ad created and each consent dialog instantiated. The offer goes
 * by the saved consent and not by what a toggle has just set, which is why SetConsent confirms the
 * value as well as setting it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "game/ads/AdMobRewardedManager.h"
#include "game/ads/ConfirmButton_Reward.h"
#include "game/data/Const.h"
#include "game/data/Language.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/InfoItemDialog.h"
#include "game/dialogs/PrivacyDialog.h"
#include "game/dialogs/QuestionItemDialog.h"
#include "game/dialogs/SoundSettingDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Quenhollow::UserDataManager;

// The hint offer from the information and number-code dialogs, with the stage's rewarded-ad
// manager over the SDK stand-in.
class HintOfferTest : public qhtest::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        ads = engine::GameObject::Create("AdMobRewardedManager")->AddComponent<Quenhollow::AdMobRewardedManager>();
    }

    // Opens information object id and presses its offer button; the confirmation is then up.
    void OfferFromInfo(int id) {
        // Forget lets the dialog run on its own while the test steps the frames it needs to open.
        InfoItemDialog::ShowAsync(id).Forget();
        ASSERT_TRUE(StepUntilReady("InfoHintOfferButton"));
        Click("InfoHintOfferButton");
        ASSERT_TRUE(StepUntilReady("ConfirmOkButton"));
    }
    // Answers the consent dialog: the toggle as asked, then Accept.
    void AnswerConsent(bool consent) {
        ASSERT_TRUE(StepUntilReady("PrivacyAcceptButton"));
        // The toggle starts off, so pressing Accept without touching it is how a refusal is given.
        if (consent) Click("PrivacyToggle");
        Click("PrivacyAcceptButton");
        Step();
    }
    // Both counters are totals for the whole test, so a second offer adds to what the first one
    // left.
    int Requests() const { return CountTrace("ad rewarded create"); }
    int ConsentDialogsOpened() const { return CountTrace("instantiate Prefabs/Dialogs/PrivacyDialog/PrivacyDialogPrefab"); }
    // A consent given and confirmed earlier, as a start-up reads it from the file.
    void SetConsent(bool on) {
        // The assignment changes only the live record. ConfirmConsent carries it into the saved
        // one, without which the offer would still ask.
        UserDataManager::configUser().PrivacyAccept = on;
        UserDataManager::ConfirmConsent();
    }

    engine::Ref<Quenhollow::AdMobRewardedManager> ads;
};

TEST_F(HintOfferTest, TheConfirmationShowsTheAnnouncementAndCancelEndsTheOfferQuietly) {
    OfferFromInfo(0);
    EXPECT_EQ(TextOf("Message"), Quenhollow::Const::hintAnnounceDict.at(Language::English));
    Click("ConfirmCancelButton");
    // Gives an offer that wrongly went on the time to show itself before the zeros are checked.
    StepSeconds(1.0f);
    EXPECT_EQ(ConsentDialogsOpened(), 0);
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(CountShown("ConfirmDialog"), 0);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(HintOfferTest, OkWithConsentGivenRequestsExactlyOneAdAtOnce) {
    SetConsent(true);
    OfferFromInfo(0);
    ClickTwice("ConfirmOkButton");
    EXPECT_EQ(Requests(), 1) << "as soon as the confirmation has closed";
    StepSeconds(1.0f);
    EXPECT_EQ(ConsentDialogsOpened(), 0);
    EXPECT_EQ(Requests(), 1);
}

TEST_F(HintOfferTest, RefusedConsentRequestsNothingAndTheNextOfferAsksAgain) {
    OfferFromInfo(0);
    Click("ConfirmOkButton");
    AnswerConsent(false);
    StepSeconds(1.0f);
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(CountShown("ConfirmDialog") + CountShown("PrivacyDialog"), 0) << "no message either";
    Click("InfoOkButton");
    // The next offer has to open a new information dialog, so the throttle time must be over
    // first.
    WaitPastThrottle();

    OfferFromInfo(1);
    Click("ConfirmOkButton");
    ASSERT_TRUE(StepUntilReady("PrivacyAcceptButton"));
    // One dialog for each of the two offers: a refusal is not remembered as an answer.
    EXPECT_EQ(ConsentDialogsOpened(), 2);
}

TEST_F(HintOfferTest, AcceptedConsentRequestsRightAwayAndLaterOffersSkipTheConsent) {
    OfferFromInfo(0);
    Click("ConfirmOkButton");
    AnswerConsent(true);
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(UserDataManager::savedConfigUser().PrivacyAccept);
    StepSeconds(6.0f);  // the ad plays; its reward shows the hint
    ASSERT_TRUE(StepUntilReady("HintOkButton"));
    // The text of object 0, whose dialog made the offer.
    EXPECT_EQ(TextOf("HintMessage"), "Hint zero");
    Click("HintOkButton");
    Click("InfoOkButton");
    WaitPastThrottle();

    OfferFromInfo(1);
    Click("ConfirmOkButton");
    // The second request of the test. The consent count below stays at 1, the dialog of the first
    // offer.
    EXPECT_EQ(Requests(), 2);
    EXPECT_EQ(ConsentDialogsOpened(), 1);
}

// Two settings dialogs at once, as a script pressing past their blockers could have them: the
// consent one toggled on but never accepted, then a volume press in the sound one saves.
TEST_F(HintOfferTest, AConsentToggledButNotAcceptedReachesNeitherTheFileNorAnAd) {
    PrivacyDialog::ShowAsync().Forget();
    ASSERT_TRUE(StepUntilReady("PrivacyToggle"));
    Click("PrivacyToggle");
    ASSERT_TRUE(UserDataManager::configUser().PrivacyAccept) << "the toggle sets the record at once";
    SoundSettingDialog::ShowAsync("Sound Settings").Forget();
    ASSERT_TRUE(StepUntilReady("BgmMinusButton"));
    Click("BgmMinusButton");
    // The new volume 9 is written, while the consent is written as false although the live record
    // says true. A save from another dialog must not carry an unconfirmed consent into the file.
    EXPECT_NE(SettingsFile().find("\"BGMVolume\":9,\"SeVolume\":10,\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}"),
              std::string::npos)
        << SettingsFile();
    EXPECT_FALSE(UserDataManager::savedConfigUser().PrivacyAccept);

    OfferFromInfo(0);
    Click("ConfirmOkButton");
    StepSeconds(1.0f);
    // No ad although the toggle was switched on: only an accepted consent lets the request
    // through.
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(ConsentDialogsOpened(), 2) << "the offer asks for a consent of its own";
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(HintOfferTest, TheOfferOutlivesItsDialogAndTheHintIsTheOneCurrentAtTheReward) {
    SetConsent(true);
    OfferFromInfo(0);
    Click("InfoOkButton");  // the information dialog closes under the confirmation
    Step();
    EXPECT_EQ(CountShown("InfoItemDialog"), 0);
    Click("ConfirmOkButton");
    EXPECT_EQ(Requests(), 1);
    // Opening object 1 replaces the current hint text. The reward reads that text on arrival, so
    // the ad requested from object 0 ends in "Hint one".
    InfoItemDialog::ShowAsync(1).Forget();  // another object opened before the reward
    ASSERT_TRUE(StepUntilReady("InfoOkButton"));
    StepSeconds(6.0f);
    ASSERT_TRUE(StepUntilReady("HintOkButton"));
    EXPECT_EQ(TextOf("HintMessage"), "Hint one");
}

TEST_F(HintOfferTest, TheNumberCodeDialogOffersTheHintOfItsLockSolvedOrNot) {
    SetConsent(true);
    play().NowUnlockedScenarios.push_back(10);  // lock 0 is solved
    QuestionItemDialog::ShowAsync(0).Forget();
    ASSERT_TRUE(StepUntilReady("QuestionHintOfferButton"));
    // Opening the dialog already sets the hint, before the offer button is pressed.
    EXPECT_EQ(play().HintText, "Hint of the code lock");
    Click("QuestionHintOfferButton");
    ASSERT_TRUE(StepUntilReady("ConfirmOkButton"));
    Click("ConfirmOkButton");
    StepSeconds(6.0f);
    ASSERT_TRUE(StepUntilReady("HintOkButton"));
    EXPECT_EQ(TextOf("HintMessage"), "Hint of the code lock");
}

TEST_F(HintOfferTest, TheConfirmButtonComponentLeadsToTheSameOffer) {
    SetConsent(true);
    // The component starts at the confirmation, so no information or number-code dialog has to be
    // open.
    auto* button = engine::GameObject::Create("HintCorner")->AddComponent<Quenhollow::ConfirmButton_Reward>();
    button->ShowRewardConfirm();
    ASSERT_TRUE(StepUntilReady("ConfirmOkButton"));
    Click("ConfirmOkButton");
    EXPECT_EQ(Requests(), 1);
}

TEST_F(HintOfferTest, FailuresEndTheOfferInTheLogWithoutADialog) {
    // Fails at the first step: without an announcement text there is nothing to confirm, so the
    // exception is logged and no dialog opens.
    SetLanguage(7);  // no announcement in that language
    auto* button = engine::GameObject::Create("HintCorner")->AddComponent<Quenhollow::ConfirmButton_Reward>();
    button->ShowRewardConfirm();
    StepSeconds(0.5f);
    EXPECT_EQ(CountShown("ConfirmDialog"), 0);
    EXPECT_EQ(Exceptions(), 1);
    EXPECT_TRUE(log.Contains("no hint announcement for language 7"));

    SetLanguage(0);
    SetConsent(true);
    // With the consent saved, the offer gets as far as looking for the manager and fails only
    // there, after OK.
    engine::Object::Destroy(ads->gameObject());  // no rewarded-ad manager in the scene
    Step();
    button->ShowRewardConfirm();
    ASSERT_TRUE(StepUntilReady("ConfirmOkButton"));
    Click("ConfirmOkButton");
    EXPECT_EQ(Requests(), 0);
    // Exceptions add up over the test: one from the missing announcement and one from the missing
    // manager.
    EXPECT_EQ(Exceptions(), 2);
    EXPECT_TRUE(log.Contains("AdMobRewardedManager をアタッチしているGameObjectはありません"));
}

}  // namespace
