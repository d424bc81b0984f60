#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct GameRun {
    int exitCode = -1;
    std::string out;  // the game log
};

// Runs the game binary headless for a few frames with its own data folder.
class StartupE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dataDir = fs::temp_directory_path() / ("qh-e2e-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    GameRun RunGame() const {
        const std::string command = std::string("'") + QH_GAME_BINARY + "' --headless --frames 10 --data-dir '" +
                                    dataDir.string() + "' 2>/dev/null";
        GameRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    static std::string DefaultText() { return ReadBytes(fs::path(QH_SOURCE_ASSETS) / "Resources/Json/ConfigUser.json"); }

    fs::path dataDir;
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
    std::ofstream(dataDir / "ConfigUser.json", std::ios::binary) << saved;
    const GameRun run = RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("info: 初期化完了\n"), std::string::npos) << run.out;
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

}  // namespace
