/*
 * Checks that failures during play say what was missing, by name and id, and that a failed action
 * leaves the game's state alone. The first tests run in the small play scene and call the game
 * manager directly, comparing the text of the exception. The last one plays the real stage in an
 * unknown language and searches the log instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "game/data/UserDataManager.h"
#include "game/play/RemainingTimeDispController.h"
#include "tests/game/play/PlayTestWorld.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using Ids = std::vector<int32_t>;

// The message of what fn throws, or a note that it threw nothing.
std::string FailureOf(const std::function<void()>& fn) {
    // Catches what derives from std::exception; anything else passes through and fails the test by
    // itself.
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no failure>";
}

class PlayFailuresTest : public qhtest::PlayTestWorld {
protected:
    void SetUp() override {
        PlayTestWorld::SetUp();
        // Must be set before StartPlayScene, because the scene's builder calls it while building.
        extraContent = [] {
            // A remaining-time label whose text label the designer forgot.
            engine::GameObject::Create("RemainingTime")->AddComponent<Quenhollow::RemainingTimeDispController>();
        };
        StartPlayScene();
        Step(3);
    }
};

TEST_F(PlayFailuresTest, EveryFailedLookupOfThePlayNamesWhatItLookedFor) {
    struct Case {
        const char* what;
        int language;
        std::function<void(Quenhollow::GameManager&)> call;
        const char* message;
    };
    // The last row asks for spot 8, the first number past the scene's eight markers, 0 to 7. In
    // the row with language 99 the scenario event exists, so the failure comes from the letter it
    // leads to, letter 14.
    const Case cases[] = {
        {"a locked object without a record", 0, [](auto& gm) { gm.ItemUnlock(77); },
         "LockedItemMaster: no record with Id 77"},
        {"a number lock without a record", 0, [](auto& gm) { (void)gm.AlreadAnsweredChk(99); },
         "QuestionItemMaster: no record with Id 99"},
        {"an event without a record", 0, [](auto& gm) { gm.ScenarioUnlock(5555); },
         "ScenarioEventMaster: no record with Id 5555"},
        {"a letter event in a language of none", 99, [](auto& gm) { gm.ScenarioUnlock(1); },
         "LetterMaster 14: no text for language 99 (Description)"},
        {"a spot without a marker", 0, [](auto& gm) { gm.MovePlayerPosition(static_cast<Spot>(8)); },
         "GameManager: no spot marker for spot 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, so that the 99 of one row does not carry over to the next.
        Quenhollow::UserDataManager::configUser().Language = c.language;
        EXPECT_EQ(FailureOf([&] { c.call(gm()); }), c.message);
    }
}

TEST_F(PlayFailuresTest, AMissingSceneReferenceOfThePlayIsAnErrorNamingItAndChangesNothing) {
    gm().ItemPickedup(0);  // the wrench, which opens lock 0
    Step(2);
    // Taken away after the pickup, so that the wrench is already held and the two calls have
    // something they could wrongly use up.
    gm()._pickupItemParent = nullptr;
    const std::string bar = "GameManager: the inventory bar (_pickupItemParent) is missing";
    EXPECT_EQ(FailureOf([&] { gm().ItemConsumption(0); }), bar);
    EXPECT_EQ(FailureOf([&] { gm().ItemUnlock(0); }), bar);
    // The wrench is still held and no scenario is unlocked: the check for the bar has to come
    // before the state is changed.
    EXPECT_EQ(game().NowPickedUpItemIds, Ids{0});
    EXPECT_TRUE(game().NowUnlockedScenarios.empty());

    EXPECT_TRUE(log.Contains("RemainingTimeDispController: _remainingTime is not set")) << "not a silent skip";
}

class NamedFailuresOnStageTest : public qhtest::StageTestWorld {};

TEST_F(NamedFailuresOnStageTest, InALanguageOfNoneNoBareLibraryErrorReachesTheLog) {
    StartStageIn(99);
    Click("Letter_LockdownNotice");
    Step(3);
    EXPECT_TRUE(log.Contains("no area name for spot 0 in language 99"));
    EXPECT_TRUE(log.Contains("LetterMaster 0: no text for language 99 (Description)"));
    for (const auto& e : log.entries) {
        // Information lines are passed over; the search covers the warnings and errors.
        if (e.level == engine::LogLevel::Info) continue;
        SCOPED_TRACE(e.text);
        // These three are pieces of the standard library's own messages for a missing map key, a
        // vector index out of range and an empty optional. Finding one would mean a lookup failed
        // without saying which record it wanted.
        EXPECT_EQ(e.text.find("map::at"), std::string::npos);
        EXPECT_EQ(e.text.find("_M_range_check"), std::string::npos);
        EXPECT_EQ(e.text.find("bad optional access"), std::string::npos);
    }
}

}  // namespace
