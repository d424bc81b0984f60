/*
 * Plays a script through the title's settings menu and checks the outcome at three points: the
 * log, the mixer trace and the settings file left on disk. The file is written before the game
 * starts and read back after it has exited, so the final checks see what was really saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/json/JsonReader.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using qhtest::GameRun;

// The title's settings menu played headless from a script, and the settings file afterwards.
class SettingsE2ETest : public ::testing::Test {
protected:
    static fs::path Script(const std::string& name) { return fs::path(QH_SOURCE_ASSETS) / ".." / "tests" / "e2e" / name; }

    qhtest::ScratchDir scratch{"qh-settings-e2e-"};
};

TEST_F(SettingsE2ETest, TheMenuKeepsWhatWasChosenAndStartLeadsIntoTheStage) {
    // The starting values make the changes visible: consent begins as false, and both volumes
    // begin at 8 so that ending at 6 and 9 shows they are set separately.
    std::ofstream(scratch.path() / "ConfigUser.json", std::ios::binary)
        << "{\"Language\":1,\"BGMVolume\":8,\"SeVolume\":8,\"PrivacyAccept\":false}\n";
    const GameRun run = qhtest::RunGame(
        "--headless --trace --frames 1400 --script " + qhtest::Quoted(Script("settings.script").string()), scratch.path());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("error: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("exception: "), std::string::npos) << run.out;

    // The language went to English and back.
    const size_t english = run.out.find("info: 現在の言語設定は0\n");
    const size_t japanese = run.out.find("info: 現在の言語設定は1\n");
    ASSERT_NE(english, std::string::npos) << run.out;
    ASSERT_NE(japanese, std::string::npos) << run.out;
    // Each find returns the first match, so this also fails if language 1 is logged before the
    // switch to 0.
    EXPECT_LT(english, japanese);
    // Each step reached the mixer: music 8 -> 7 -> 6, effects 8 -> 9.
    for (const char* line : {"trace: mixer BGM1Vol=-3.10", "trace: mixer BGM1Vol=-4.44", "trace: mixer BGM2Vol=-4.44",
                             "trace: mixer SE1Vol=-0.92", "trace: mixer SE2Vol=-0.92"})
        EXPECT_GE(run.CountErr(line), 1) << line << "\n" << run.err;
    EXPECT_EQ(run.CountErr("trace: play MouseHover on SE2"), 1);
    EXPECT_EQ(run.CountErr("trace: scene loaded Quenhollow_Stage01"), 1) << run.err;

    const std::string saved = qhtest::ReadBytes(scratch.path() / "ConfigUser.json");
    // Must stop the test when the file is missing or empty, since back() on an empty string is
    // undefined.
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back(), '\n');
    const engine::json::Value settings = engine::json::ParseText(saved, "ConfigUser.json");
    EXPECT_EQ(settings.at("Language"), 1);
    // The traced levels fit 20*log10(volume/10): 6 gives -4.44 and 9 gives -0.92.
    EXPECT_EQ(settings.at("BGMVolume"), 6);
    EXPECT_EQ(settings.at("SeVolume"), 9);
    EXPECT_EQ(settings.at("PrivacyAccept"), true);
    ASSERT_TRUE(settings.at("PrivacyAcceptDate").is_string());
    EXPECT_FALSE(settings.at("PrivacyAcceptDate").get<std::string>().empty()) << saved;
}

}  // namespace
