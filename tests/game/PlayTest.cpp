/*
 * Runs the game's play loop for a bounded number of frames and checks its exit code, the frames it
 * used and what a failed start-up leaves on screen and in the log. A broken table written to the
 * scratch asset root before Play makes the start-up fail. The same failure is then repeated with
 * three different first scenes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/Play.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/MasterDataManager.h"
#include "game/data/UserDataManager.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the title as the binary does, over the shipped assets, one of which a test may shadow.
class PlayTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Order matters: the scratch root comes first, so a file written there is found before the
        // shipped one of the same path.
        engine::Resources::SetRoots({assets.root().string(), QH_GENERATED_ASSETS, QH_SOURCE_ASSETS});
    }
    qhtest::TempAssets assets;
};

TEST_F(PlayTest, ABoundedRunEndsWithCodeZeroAfterItsFrames) {
    // The frame counter is static and need not be zero here, so the run is measured as a
    // difference.
    const int64_t startFrame = engine::Time::frameCount;
    EXPECT_EQ(Quenhollow::Play(*runtime, "Quenhollow_Title", 5), 0);
    EXPECT_EQ(engine::Time::frameCount - startFrame, 5);
}

TEST_F(PlayTest, ABoundedRunWhoseStartUpFailedEndsWithCodeOneAndTheTitleShowsWhy) {
    // Neither the array nor the object is closed, so the table cannot be parsed.
    assets.Write("Json/TestMaster.json", "[{");
    const int64_t startFrame = engine::Time::frameCount;
    EXPECT_EQ(Quenhollow::Play(*runtime, "Quenhollow_Title", 5), 1);
    EXPECT_EQ(engine::Time::frameCount - startFrame, 5) << "the message stays on screen for the whole run";
    EXPECT_NE(engine::SceneManager::GetActiveScene()->FindActive("StartupFailureLabel"), nullptr);
}

// Whichever scene comes first, a failed start-up logs its failure once: nothing that needs the
// settings runs after it to add lines of its own.
class FailedStartUpTest : public PlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedStartUpTest, LogsOneExceptionLineAndNothingThatNeedsTheSettings) {
    assets.Write("Json/TestMaster.json", "[{");
    EXPECT_EQ(Quenhollow::Play(*runtime, GetParam(), 300), 1);
    std::string lines;
    for (const auto& e : log.entries) lines += e.text + "\n";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1) << lines;
    EXPECT_FALSE(log.Contains("have not been loaded")) << lines;
}

// Names each case by its scene without the common prefix, so Quenhollow_Stage01 becomes Stage01.
INSTANTIATE_TEST_SUITE_P(Scenes, FailedStartUpTest,
                         ::testing::Values("Quenhollow_Title", "Quenhollow_Stage01", "Quenhollow_Clear"),
                         [](const auto& info) { return std::string(info.param).substr(std::string("Quenhollow_").size()); });

}  // namespace
