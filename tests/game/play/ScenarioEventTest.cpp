/*
 * Fires scenario events through the game manager and checks the dialog, item, sound or scene
 * change that follows. Begin brings the play scene past its first warp, ScenarioUnlock fires an
 * event by its id, and Step then gives the dialogs and timers the frames they need. Results are
 * read from the one-game state and from the trace, where instantiated templates and played sounds
 * leave lines. An id is recorded even when its kind is unknown or its record is missing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/audio/AudioManager.h"
#include "game/data/MasterDataManager.h"
#include "game/dialogs/MessageDialog.h"
#include "game/play/SceneManagers.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

using Quenhollow::MasterDataManager;

constexpr const char* kMessageTemplate = "Prefabs/Dialogs/MessageDialog/MessageDialogPrefab";
constexpr const char* kPickupTemplate = "Prefabs/Dialogs/PickupItemDialog/PickupItemDialogPrefab";

// The play scene after its first warp, in the language the test asks for.
class ScenarioEventTest : public qhtest::PlayTestWorld {
protected:
    // The language has to be written before the scene starts, because the start-up reads it. The
    // three frames let the first warp pass.
    void Begin(int language = 0) {
        WriteSettings(language);
        StartPlayScene();
        Step(3);
    }
    // Both lookups use at, so an unknown letter or a language without a text throws instead of
    // yielding an empty string to compare with.
    static std::string LetterText(int32_t letter, int language) {
        return MasterDataManager::LetterMasters().at(letter).Description->at(static_cast<size_t>(language));
    }
    // False when no dialog is open or its label is unset, so a missing dialog fails the
    // expectation instead of crashing the test.
    bool MessageShows(const std::string& text) const {
        auto* dialog = engine::FindObjectOfType<MessageDialog>();
        return dialog != nullptr && dialog->_message != nullptr && dialog->_message->text == text;
    }
};

class LetterEventTest : public ScenarioEventTest, public ::testing::WithParamInterface<int> {};

TEST_P(LetterEventTest, ShowsTheLetterInTheCurrentLanguageEachTimeItFires) {
    const int language = GetParam();
    Begin(language);
    gm().ScenarioUnlock(1);  // the keeper's letter, letter 14
    Step(2);
    EXPECT_TRUE(MessageShows(LetterText(14, language)));
    EXPECT_EQ(CountInstances(kMessageTemplate), 1);
    // The first dialog is still open here. The count reaches 2 because it totals the trace's
    // instantiate lines, not the dialogs on screen.
    gm().ScenarioUnlock(1);  // fired again: shown again, recorded twice
    Step(2);
    EXPECT_EQ(CountInstances(kMessageTemplate), 2);
    EXPECT_EQ(game().NowUnlockedScenarios, (std::vector<int32_t>{1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Languages, LetterEventTest, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param == 0 ? "English" : "Japanese"); });

TEST_F(ScenarioEventTest, AnItemEventHandsTheItemOverOnlyWhenItsDialogCloses) {
    Begin();
    gm().ScenarioUnlock(0);  // the footlocker: the Locker Key, item 2
    Step(2);
    EXPECT_EQ(CountInstances(kPickupTemplate), 1);
    EXPECT_TRUE(game().NowPickedUpItemIds.empty());
    Click("PickupOkButton");
    // No frame runs after the click, so the item has to be handed over within the click itself.
    EXPECT_EQ(game().NowPickedUpItemIds, std::vector<int32_t>{2});
}

TEST_F(ScenarioEventTest, AnUnknownKindStaysRecordedAndOpensNothing) {
    Begin();
    auto text = [](const char* t) { return engine::Resources::Load<engine::TextAsset>(std::string("Json/") + t)->text; };
    // Every table is synced together, so the shipped texts are passed again and only the scenario
    // table is replaced, by a single record with id 5 and kind 7.
    MasterDataManager::SyncJsonToClient(text("QuestionItemMaster"), text("LetterMaster"), text("PickupItemMaster"),
                                        text("LockedItemMaster"), R"([{"Id":5,"EventType":7,"EventTypeId":0}])",
                                        text("InfoItemMaster"), text("TestMaster"));
    // The start-up may have instantiated templates already, so only trace lines from this index on
    // are judged.
    const size_t traced = trace.size();
    gm().ScenarioUnlock(5);
    Step(3);
    EXPECT_EQ(game().NowUnlockedScenarios, std::vector<int32_t>{5});
    for (size_t i = traced; i < trace.size(); ++i) EXPECT_EQ(trace[i].rfind("instantiate", 0), std::string::npos) << trace[i];
}

TEST_F(ScenarioEventTest, AnEventWithoutARecordStaysRecordedAndFails) {
    Begin();
    EXPECT_THROW(gm().ScenarioUnlock(4242), std::out_of_range);
    // The id is in the list although the call threw, so recording comes before the record lookup.
    EXPECT_EQ(game().NowUnlockedScenarios, std::vector<int32_t>{4242});
}

TEST_F(ScenarioEventTest, TheClearBlocksAndSilencesAtOnceOpensTheDoorAt1_2sAndLoadsTheClearSceneAt3_7s) {
    Begin();
    auto& music = *Quenhollow::RequireAudioManager()._audioSourceList.at(0);
    ASSERT_TRUE(music.isPlaying());
    gm().ScenarioUnlock(999);
    EXPECT_TRUE(game().NowClearFlg);
    // The point asked about is the rig's own position, so distance is not what refuses the click.
    EXPECT_FALSE(gm().ClickEnable(rig->transform()->position()));
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(Traced("stop BGM1"));
    EXPECT_EQ(game().NowUnlockedScenarios, std::vector<int32_t>{999});

    // The frame, counted from now, at which a trace line first shows, or -1.
    auto framesUntil = [this](const std::string& line) {
        // Counting goes on from the current frame, since each call steps the world. The cap of 400
        // frames, about 6.7 s, turns an event that never comes into -1 instead of an endless loop.
        for (int frame = 1; frame <= 400; ++frame) {
            Step();
            if (Traced(line)) return frame;
        }
        return -1;
    };
    const int door = framesUntil("play Open_Exit_Door on SE1");
    EXPECT_GE(door, 71);  // 1.2 s at 60 frames a second, give or take the frame the event came in
    EXPECT_LE(door, 73);
    const int clear = framesUntil("scene loaded Quenhollow_Clear");
    // The second count starts at the door's frame, so the two are added: 72 + 150 = 222 frames,
    // which is 3.7 s.
    EXPECT_GE(door + clear, 221);  // 2.5 s later
    EXPECT_LE(door + clear, 224);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Clear");
}

}  // namespace
