/*
 * Checks how long the game's data lives: it belongs to the registry of the running engine and is
 * reached through GameData::Current(). The tests fill the data and restart, take away first the
 * game state and then the runtime, and register the game with no runtime at all. Data that is out
 * of reach, or not yet synced, must answer with std::logic_error rather than with stale values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Registry.h"
#include "game/Register.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/GameData.h"
#include "game/data/MasterDataManager.h"
#include "game/data/StageLoadFailure.h"
#include "game/data/UserDataManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::ApplicationEntryPoint;
using Quenhollow::GameData;

using GameDataTest = qhtest::TestWorld;

// Turns the failure into its message so that tests can tell one cause from another. Only
// std::logic_error is caught; another exception goes on and fails the calling test.
std::string ReasonWhyCurrentFails() {
    try {
        GameData::Current();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST_F(GameDataTest, EachRunStartsFromFreshData) {
    // These calls change every part that is checked after the restart, so a value carried over
    // from the first run would show.
    ApplicationEntryPoint::SetInitializedFlg(InitItem::AudioManager, true);
    Quenhollow::StageLoadFailure::Set("Stage/Room3: a broken room");
    Quenhollow::MasterDataManager::SyncJsonToClient("[]", "[]", "[]", "[]", "[]", "[]", "[]");
    Quenhollow::UserDataManager::SyncJsonToClient(R"({"Language":1,"BGMVolume":4,"SeVolume":4,"PrivacyAccept":true})");

    RestartRuntime();
    // Comparing the whole map also catches an entry that is missing or added, not just a flag left
    // true.
    EXPECT_EQ(ApplicationEntryPoint::InitializedList(),
              (std::map<InitItem, bool>{
                  {InitItem::AudioManager, false}, {InitItem::TimelineManager, false}, {InitItem::LoadMasterData, false}}));
    EXPECT_FALSE(ApplicationEntryPoint::StartupFailure().has_value());
    EXPECT_FALSE(Quenhollow::StageLoadFailure::Message().has_value());
    // Before the restart both stores had been synced, so a throw here shows that the new run holds
    // neither the old tables nor the old settings.
    EXPECT_THROW(Quenhollow::MasterDataManager::LetterMasters(), std::logic_error);
    EXPECT_THROW(Quenhollow::UserDataManager::configUser(), std::logic_error);
}

TEST_F(GameDataTest, WithoutARuntimeOrItsGameDataTheDataIsOutOfReachAndTheMessageSaysWhy) {
    // The order matters: the game state is taken away while the runtime still exists, which gives
    // one message, and only then the runtime itself, which gives the other. After the reset there
    // is no registry left to call.
    runtime->registry().SetGameState(nullptr);
    EXPECT_NE(ReasonWhyCurrentFails().find("Quenhollow::Register"), std::string::npos) << ReasonWhyCurrentFails();
    EXPECT_THROW(ApplicationEntryPoint::InitializedList(), std::logic_error);

    runtime.reset();
    EXPECT_NE(ReasonWhyCurrentFails().find("no engine runtime"), std::string::npos) << ReasonWhyCurrentFails();
    EXPECT_THROW(Quenhollow::StageLoadFailure::Message(), std::logic_error);
}

// The binary lists the scenes to check its flags before any runtime exists.
TEST_F(GameDataTest, RegisteringTheGameWithoutARuntimeMakesItsDataAndTouchesNothing) {
    runtime.reset();
    engine::Registry content;
    Quenhollow::Register(content);
    // The cast gives null both for a missing state and for one of another type, so this one check
    // covers both.
    EXPECT_NE(dynamic_cast<GameData*>(content.gameState()), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
}

}  // namespace
