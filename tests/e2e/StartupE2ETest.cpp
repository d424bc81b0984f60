/*
 * Starts the game headless for ten frames on data folders in different states and compares the
 * files it leaves, byte for byte. An empty folder gets the default settings and a valid file stays
 * as it was. Unreadable settings, or a folder in the way of saving, are renamed with ".broken" and
 * the defaults are written, while the game still exits with 0.
 */
#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using qhtest::GameRun;
using qhtest::ReadBytes;

// Runs the game binary headless for a few frames with its own data folder.
class StartupE2ETest : public ::testing::Test {
protected:
    GameRun RunGame() const { return qhtest::RunGame("--headless --frames 10", dataDir); }
    static std::string DefaultText() { return ReadBytes(fs::path(QH_SOURCE_ASSETS) / "Resources/Json/ConfigUser.json"); }

    qhtest::ScratchDir scratch{"qh-e2e-"};
    // Declared after scratch because members are initialised in declaration order and this one
    // reads scratch.
    const fs::path& dataDir = scratch.path();
};

TEST_F(StartupE2ETest, AFirstStartInitialisesAndWritesTheDefaultSettings) {
    const GameRun run = RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto begin = run.out.find("info: 初期化開始\n");
    const auto end = run.out.find("info: 初期化完了\n");
    ASSERT_NE(begin, std::string::npos) << run.out;
    ASSERT_NE(end, std::string::npos) << run.out;
    EXPECT_LT(begin, end);
    EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json"), DefaultText() + "\n");
}

TEST_F(StartupE2ETest, ALaterStartReadsTheSavedSettingsWithoutRewritingThem) {
    const std::string saved =
        "{\"Language\":1,\"BGMVolume\":3,\"SeVolume\":9,\"PrivacyAccept\":true,\"PrivacyAcceptDate\":\"2024/05/01\"}\n";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(dataDir / "ConfigUser.json", std::ios::binary) << saved;
    const GameRun run = RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("info: 初期化完了\n"), std::string::npos) << run.out;
    // Comparing bytes means that a rewrite with the same values but other spacing or key order
    // fails too.
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json"), saved);
}

TEST_F(StartupE2ETest, ASettingsFileCutShortIsKeptAsideAndTheGameStarts) {
    std::ofstream(dataDir / "ConfigUser.json", std::ios::binary) << "{\"Language\":1,\"BGMVo";
    const GameRun run = RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("info: 初期化完了\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("error: "), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken"), "{\"Language\":1,\"BGMVo");
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json"), DefaultText() + "\n");
}

// A hundred thousand levels under an unknown key crashed every start before it reached the key after it.
TEST_F(StartupE2ETest, ASettingsFileNestedTooDeepIsKeptAsideAndTheGameStarts) {
    const std::string deep = "{\"Extra\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"Language\":1}";
    std::ofstream(dataDir / "ConfigUser.json", std::ios::binary) << deep;
    const GameRun run = RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("info: 初期化完了\n"), std::string::npos) << run.out;
    // The object's brace is level 1 and {"Extra": fills columns 1 to 9. The 63rd bracket, at
    // column 72, is therefore level 64, and the 64th, at column 73, is the first one too deep.
    EXPECT_NE(run.out.find("ConfigUser.json: nested deeper than 64 levels at line 1, column 73"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken"), deep);
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json"), DefaultText() + "\n");
}

TEST_F(StartupE2ETest, AFolderWhereSavesGoFirstIsMovedAsideAndTheSettingsAreWritten) {
    // The folder has content so that the check below can tell a rename, which keeps "inside", from
    // deleting it and making a new one.
    fs::create_directories(dataDir / "ConfigUser.json.tmp" / "inside");
    const GameRun run = RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    size_t errors = 0;
    // Searching again from at + 1 steps past the match just counted; without it the loop would
    // never end.
    for (size_t at = run.out.find("error: "); at != std::string::npos; at = run.out.find("error: ", at + 1)) ++errors;
    EXPECT_EQ(errors, 1u) << run.out;
    EXPECT_TRUE(fs::is_directory(dataDir / "ConfigUser.json.tmp.broken" / "inside"));
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json"), DefaultText() + "\n");
}

}  // namespace
