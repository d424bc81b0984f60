/*
 * Makes dialogs fail while they open and checks that nothing is left behind: no dialog on screen,
 * no raised flag, no consumed item. Failures come from ids without a record, from a language
 * without texts, and from scenes that lack a manager. A forgotten task puts its failure in the
 * log, while a kept task hands it to whoever asks for the result. Most tests step a few frames
 * after the call, since the failure may come only once loading has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "game/content/AudioRig.h"
#include "game/dialogs/InfoItemDialog.h"
#include "game/dialogs/LockedItemDialog.h"
#include "game/dialogs/MessageDialog.h"
#include "game/dialogs/PickupItemDialog.h"
#include "game/dialogs/QuestionItemDialog.h"
#include "game/dialogs/TitleBackDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Ids = std::vector<int32_t>;

class OpeningFailureTest : public qhtest::DialogStage {
protected:
    // Matches the whole line and the error level, so a longer message that merely contains the
    // text does not count.
    int ErrorLines(const std::string& text) const {
        return static_cast<int>(std::count_if(log.entries.begin(), log.entries.end(), [&](const auto& e) {
            return e.level == engine::LogLevel::Error && e.text == text;
        }));
    }
};

// A failed opening removes what it had put on screen and lowers the flag it raised, so the player
// is not left with every touch refused; its failure reaches the log once.
TEST_F(OpeningFailureTest, AFailedOpeningLeavesNoDialogAndNoFlagAndIsLoggedOnce) {
    struct Case {
        const char* what;
        int language;
        std::function<void()> open;
        const char* root;
    };
    // Two ways to fail: id 42 has no record in any language, while id 0 has one but no text for
    // language 7.
    const Case cases[] = {
        {"an information object without a record", 0, [] { InfoItemDialog::ShowAsync(42).Forget(); }, "InfoItemDialog"},
        {"an item text missing for the language", 7, [] { PickupItemDialog::ShowAsync(0).Forget(); }, "PickupItemDialog"},
        {"a lock's hint missing for the language", 7, [] { QuestionItemDialog::ShowAsync(0).Forget(); },
         "QuestionItemDialog"},
        {"a lock without a record", 0, [] { QuestionItemDialog::ShowAsync(42).Forget(); }, "QuestionItemDialog"},
        {"a locked object without a record", 0, [] { LockedItemDialog::ShowAsync(42).Forget(); }, "LockedItemDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLanguage(c.language);
        // The log goes on growing through the cases, so each is measured from its own start.
        const int before = Exceptions();
        c.open();
        Step(5);
        EXPECT_FALSE(play().NowItemOpenFlg);
        EXPECT_EQ(CountShown(c.root), 0);
        EXPECT_EQ(Exceptions(), before + 1);
    }
}

TEST_F(OpeningFailureTest, ALockWhoseDialogCannotOpenConsumesAndRecordsNothing) {
    game().ItemPickedup(0);
    game().ItemPickedup(1);
    Step(3);
    // Items 0 and 1 would open lock 0; only the missing text for language 7 stands in the way. The
    // opening must therefore not be recorded before the dialog is known to work.
    SetLanguage(7);
    LockedItemDialog::ShowAsync(0).Forget();
    Step(5);
    EXPECT_EQ(play().NowPickedUpItemIds, (Ids{0, 1})) << "the items stay held";
    EXPECT_EQ(inventoryBar->transform()->childCount(), 2) << "and keep their icons";
    EXPECT_TRUE(play().NowUnlockedScenarios.empty());
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_EQ(CountShown("LockedItemDialog") + CountShown("MessageDialog"), 0);
    EXPECT_EQ(Exceptions(), 1);

    SetLanguage(0);  // the dialog can open again, and the lock opens then
    LockedItemDialog::ShowAsync(0).Forget();
    ASSERT_TRUE(StepUntilReady("LockedOkButton"));
    // The failed try left both items held, so this one can still use them up.
    EXPECT_TRUE(play().NowPickedUpItemIds.empty());
    EXPECT_EQ(TextOf("Description"), "Opened just now");
}

TEST_F(OpeningFailureTest, ACallerThatWaitsReceivesTheFailureAndNothingIsLogged) {
    // The task is kept instead of forgotten, so the failure comes out of Result() as an exception
    // and the log stays empty.
    engine::Task<> task = InfoItemDialog::ShowAsync(42);
    Step(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::out_of_range);
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(OpeningFailureTest, WithoutAGameManagerALetterFailsBeforeShowingAnything) {
    // The audio rig is present, so the missing letter sound below shows that the failure comes
    // before the sound, not that there was nothing to play it.
    BuildScene([] { Quenhollow::content::BuildAudioRig(); }, "NoGameManager");
    Step();
    trace.clear();
    MessageDialog::ShowAsync("letter").Forget();
    Step(5);
    EXPECT_EQ(ErrorLines("Quenhollow.GameManager をアタッチしているGameObjectはありません"), 1);
    EXPECT_EQ(Exceptions(), 1);
    EXPECT_TRUE(EffectsPlayed().empty());
    EXPECT_FALSE(Traced("instantiate Prefabs/Dialogs/MessageDialog/MessageDialogPrefab"));
}

TEST_F(OpeningFailureTest, WithoutAnAudioManagerTheBackToTitleDialogIsRemovedAgain) {
    // A scene with one empty object has no audio manager, and a new scene replaces the stage's
    // own.
    BuildScene([] { engine::GameObject::Create("Nothing"); }, "NoAudioManager");
    trace.clear();
    TitleBackDialog::ShowAsync("Back to the title?").Forget();
    Step(5);
    // Here the prefab was already instantiated when the failure came, unlike the letter above, so
    // the count of zero proves a removal.
    EXPECT_TRUE(Traced("instantiate Prefabs/Dialogs/TitleBackDialog/TitleBackDialogPrefab"));
    EXPECT_EQ(CountShown("TitleBackDialog"), 0);
    EXPECT_EQ(ErrorLines("Quenhollow.AudioManager をアタッチしているGameObjectはありません"), 1);
    EXPECT_EQ(Exceptions(), 1);
}

}  // namespace
