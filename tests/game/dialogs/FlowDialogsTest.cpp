/*
 * Tests the dialogs that leave the play, back to title and game over, and what happens to item
 * dialogs that are open when the stage goes. Each test starts from the real first stage, opens
 * dialogs, answers one by a click and steps frames while scenes load. The answers are read from
 * the tasks, while the scene, the log and the trace show the side effects. After a scene change
 * the old game manager is gone, so tests fetch the new one through GameManager::Instance().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/dialogs/GameOverDialog.h"
#include "game/dialogs/PickedupItemIcon.h"
#include "game/dialogs/PickupItemDialog.h"
#include "game/dialogs/LockedItemDialog.h"
#include "game/dialogs/QuestionItemDialog.h"
#include "game/dialogs/TitleBackDialog.h"
#include "game/play/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::GameManager;
using Strings = std::vector<std::string>;

// The real stage after a real start-up, for the dialogs that lead out of the play.
class FlowDialogsTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        runtime->Start("Quenhollow_Stage01");
        Step(5);  // the play has started
        stage = GameManager::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use stage
        // without checking it first.
        ASSERT_TRUE(stage);
        trace.clear();
    }

    engine::GameObject* Find(const std::string& name) const {
        return engine::SceneManager::GetActiveScene()->FindActive(name);
    }
    // Includes the extra frame for the start step, so it matches StepUntilReady of DialogStage and
    // not the method there that shares its name.
    bool StepUntilShown(const std::string& name) {
        for (int i = 0; i < 120 && Find(name) == nullptr; ++i) Step();
        if (Find(name) == nullptr) return false;
        Step();  // the dialog's start step wires its buttons
        return true;
    }
    void Click(const std::string& name) {
        engine::GameObject* target = Find(name);
        ASSERT_NE(target, nullptr) << name;
        engine::EventSystem::Click(target);
    }
    // 12 is the length of "play " plus " on SE1", 5 + 7. "play ItemClose on SE1" has 21
    // characters, so 9 are taken from position 5.
    std::vector<std::string> EffectsPlayed() const {
        std::vector<std::string> clips;
        for (const std::string& line : trace)
            if (line.rfind("play ", 0) == 0 && line.size() > 12 && line.substr(line.size() - 7) == " on SE1")
                clips.push_back(line.substr(5, line.size() - 12));
        return clips;
    }
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene()->name(); }
    int Exceptions() const { return log.Count(engine::LogLevel::Exception); }

    // Turns false once its game manager is destroyed, which is how tests tell the same play from a
    // fresh one.
    engine::Ref<GameManager> stage;
};

TEST_F(FlowDialogsTest, BackToTitleCancelPlaysTheCloseSoundAndThePlayGoesOn) {
    engine::Task<DialogResult> task = TitleBackDialog::ShowAsync("Back to the title?");
    EXPECT_TRUE(EffectsPlayed().empty()) << "the open sound comes once the dialog is there";
    ASSERT_TRUE(StepUntilShown("TitleBackCancelButton"));
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});
    EXPECT_EQ(Find("TitleBackDialog")->GetComponent<TitleBackDialog>()->_message->text, "Back to the title?");

    // Both buttons are found before the first click, because a search after it might no longer
    // find the second.
    engine::GameObject* cancel = Find("TitleBackCancelButton");
    engine::GameObject* ok = Find("TitleBackOkButton");
    trace.clear();
    engine::EventSystem::Click(cancel);
    engine::EventSystem::Click(ok);  // too late: the first answer decides
    // No frame lies between the click and this check: the answer has to complete the task within
    // the click.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), DialogResult::Cancel);
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemClose"});
    Step(3);
    EXPECT_EQ(ActiveScene(), "Quenhollow_Stage01");
    EXPECT_TRUE(stage) << "the same play";
    EXPECT_EQ(Find("TitleBackDialog"), nullptr);
}

TEST_F(FlowDialogsTest, BackToTitleOkLoadsTheTitleSilentlyAndEndsOnceItHasLoaded) {
    engine::Task<DialogResult> task = TitleBackDialog::ShowAsync("タイトルに戻る？");
    ASSERT_TRUE(StepUntilShown("TitleBackOkButton"));
    trace.clear();
    Click("TitleBackOkButton");
    EXPECT_FALSE(task.IsCompleted()) << "it waits for the title scene";
    EXPECT_TRUE(EffectsPlayed().empty());
    // The limit of ten frames makes a load that never finishes fail the test instead of hanging
    // it.
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), DialogResult::OK);
    EXPECT_EQ(ActiveScene(), "Quenhollow_Title");
    EXPECT_EQ(CountTrace("scene loaded Quenhollow_Title"), 1);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(FlowDialogsTest, GameOverOkStartsAFreshPlayAndEndsAtOnce) {
    // Marks the old play, so that the empty list found later shows that the state was made anew
    // and not carried over.
    stage->oneGame.NowPickedUpItemIds.push_back(0);
    engine::Task<DialogResult> task = GameOverDialog::ShowAsync();
    ASSERT_TRUE(StepUntilShown("GameOverRetryButton"));
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});
    trace.clear();
    Click("GameOverRetryButton");
    ASSERT_TRUE(task.IsCompleted()) << "it does not wait for the load";
    EXPECT_EQ(task.Result(), DialogResult::OK);
    EXPECT_TRUE(EffectsPlayed().empty());

    Step(5);
    EXPECT_EQ(CountTrace("scene loaded Quenhollow_Stage01"), 1);
    EXPECT_FALSE(stage) << "the old play went with its scene";
    GameManager* fresh = GameManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->oneGame.NowPickedUpItemIds.empty());
    // Five frames into the new play the remaining time must still be the whole limit, so nothing
    // of the old countdown was taken along.
    EXPECT_EQ(fresh->oneGame.RemainTime.Value(), fresh->_GISO->limitTime);
    EXPECT_FALSE(fresh->oneGame.NowGameOverFlg);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(FlowDialogsTest, GameOverCancelGoesToTheTitleSilently) {
    engine::Task<DialogResult> task = GameOverDialog::ShowAsync();
    ASSERT_TRUE(StepUntilShown("GameOverTitleButton"));
    trace.clear();
    Click("GameOverTitleButton");
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Step();
    // The scene is read below with no further step, so the task may not end before the title is
    // the active scene.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), DialogResult::Cancel);
    EXPECT_EQ(ActiveScene(), "Quenhollow_Title");
    EXPECT_TRUE(EffectsPlayed().empty());
}

// The game over dialog gets no click here; it loses its scene when the other dialog loads the
// title. It then answers Cancel, the same result as its own title button, and the count of one
// load shows that this Cancel does not ask for the title again.
TEST_F(FlowDialogsTest, AGameOverTakenAwayByTheBackToTitleAnswersCancelAndTheTitleIsLoadedOnce) {
    engine::Task<DialogResult> over = GameOverDialog::ShowAsync();
    ASSERT_TRUE(StepUntilShown("GameOverTitleButton"));
    engine::Task<DialogResult> back = TitleBackDialog::ShowAsync("Back to the title?");
    ASSERT_TRUE(StepUntilShown("TitleBackOkButton"));
    Click("TitleBackOkButton");
    for (int i = 0; i < 10 && !(over.IsCompleted() && back.IsCompleted()); ++i) Step();
    ASSERT_TRUE(over.IsCompleted());
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_EQ(back.Result(), DialogResult::OK);
    EXPECT_EQ(over.Result(), DialogResult::Cancel);
    EXPECT_EQ(CountTrace("scene loaded Quenhollow_Title"), 1);
    EXPECT_EQ(ActiveScene(), "Quenhollow_Title");
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(FlowDialogsTest, ItemDialogsOpenAtGameOverAnswerCancelAsTheStageGoes) {
    QuestionItemDialog::ShowAsync(0).Forget();
    ASSERT_TRUE(StepUntilShown("EnterButton"));
    GameOverDialog::ShowAsync().Forget();
    ASSERT_TRUE(StepUntilShown("GameOverRetryButton"));
    trace.clear();
    Click("GameOverRetryButton");
    Step(3);
    // The question dialog's task was let go with Forget, so its answer can be seen just in the
    // log, as the Japanese word for cancel.
    EXPECT_TRUE(log.Contains("キャンセル"));
    EXPECT_EQ(CountTrace("scene loaded Quenhollow_Stage01"), 1);
    EXPECT_EQ(Find("QuestionItemDialog"), nullptr);
    EXPECT_FALSE(GameManager::Instance()->oneGame.NowItemOpenFlg);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(FlowDialogsTest, ALockOpenedJustBeforeTheStageGoesFiresNoLetterIntoTheNextPlay) {
    stage->ItemPickedup(0);  // the wrench opens the fan grille (lock 0)
    Step(3);
    LockedItemDialog::ShowAsync(0).Forget();
    ASSERT_TRUE(StepUntilShown("LockedOkButton"));
    GameOverDialog::ShowAsync().Forget();
    ASSERT_TRUE(StepUntilShown("GameOverRetryButton"));
    trace.clear();
    Click("GameOverRetryButton");
    // Ten frames give a late letter time to appear. The trace would show one that opened and went
    // again in between, Find one that is still there.
    Step(10);
    EXPECT_EQ(CountTrace("scene loaded Quenhollow_Stage01"), 1);
    EXPECT_FALSE(Traced("instantiate Prefabs/Dialogs/MessageDialog/MessageDialogPrefab"));
    EXPECT_EQ(Find("MessageDialog"), nullptr);
    GameManager* fresh = GameManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->oneGame.NowLetterOpenFlg);
    EXPECT_TRUE(fresh->oneGame.NowUnlockedScenarios.empty());
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(FlowDialogsTest, APickupDialogTakenAwayByTheGameOverHandsNothingToWhatComesNext) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case c : {Case{"GameOverRetryButton", "Quenhollow_Stage01"}, Case{"GameOverTitleButton", "Quenhollow_Title"}}) {
        SCOPED_TRACE(c.button);
        // With the cases in this order the stage is active both times, since the retry leads back
        // to it. The reload serves a case placed after one that ends at the title.
        if (ActiveScene() != "Quenhollow_Stage01") {
            engine::SceneManager::LoadScene("Quenhollow_Stage01");
            Step(5);
        }
        // The log keeps growing across the cases, so each case compares with the counts from its
        // own start.
        const int exceptionsBefore = Exceptions();
        const int errorsBefore = log.Count(engine::LogLevel::Error);
        PickupItemDialog::ShowAsync(0).Forget();  // the wrench
        ASSERT_TRUE(StepUntilShown("PickupOkButton"));
        GameOverDialog::ShowAsync().Forget();
        ASSERT_TRUE(StepUntilShown(c.button));
        Click(c.button);
        // For the retry the old and new scenes share a name, so this loop ends at once and the
        // five frames after it carry the load. For the title it waits for the change.
        for (int i = 0; i < 10 && ActiveScene() != c.scene; ++i) Step();
        Step(5);
        ASSERT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(engine::FindObjectOfType<PickedupItemIcon>(), nullptr) << "no wrench icon after the scene change";
        // Converted to a string so that the characters are compared and not two pointers.
        if (c.scene == std::string("Quenhollow_Stage01")) {
            GameManager* next = GameManager::Instance();
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(next->oneGame.NowPickedUpItemIds.empty());
            EXPECT_FALSE(next->oneGame.NowItemOpenFlg);
        }
        EXPECT_EQ(Exceptions(), exceptionsBefore);
        // The title has no game manager; nobody may ask it for one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), errorsBefore);
    }
}

TEST_F(FlowDialogsTest, AGameOverDialogThatCannotOpenIsLoggedAndLeadsBackToTheTitle) {
    engine::Object::Destroy(Quenhollow::AudioManager::Instance());  // its open sound cannot play
    // Lets the destruction take effect before the dialog tries its sound.
    Step();
    stage->oneGame.NowGameOverFlg = true;
    GameOverDialog::ShowAsync().Forget();
    for (int i = 0; i < 10 && ActiveScene() != "Quenhollow_Title"; ++i) Step();
    EXPECT_EQ(ActiveScene(), "Quenhollow_Title");
    // Exactly one entry: the failure has to be logged, and the way back to the title may not add
    // another.
    EXPECT_EQ(Exceptions(), 1);
}

}  // namespace
