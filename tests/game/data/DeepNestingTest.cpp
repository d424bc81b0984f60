// A file nested far past the reader's limit, given to each reader of the game as the game starts: it
// is refused with the file and the depth before anything is parsed, and the game goes on as for any
// broken file of that kind. A hundred thousand levels crashed the parser's recursion before.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogSink.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/Play.h"
#include "game/data/StageLoadFailure.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

struct DeepFile {
    const char* name;
    const char* file;  // under Resources/, or "" for the player's settings file
    std::string text;
    const char* firstScene;
    std::string message;  // what the failure line holds
    int exitCode;
};

class DeepNestingTest : public qhtest::TestWorld, public ::testing::WithParamInterface<DeepFile> {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Resources::SetRoots({assets.root().string(), QH_GENERATED_ASSETS, QH_SOURCE_ASSETS});
    }
    // The one log entry of the level that holds text.
    int Entries(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& e : log.entries) n += e.level == level && e.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    qhtest::TempAssets assets;
};

TEST_P(DeepNestingTest, IsRefusedWithItsFileAndDepthAndTheGameGoesOnAsForAnyBrokenFile) {
    const DeepFile& c = GetParam();
    const std::string settings = (dataDir / "ConfigUser.json").string();
    if (*c.file == '\0')
        qhtest::WriteBytes(settings, c.text);
    else
        assets.Write(c.file, c.text);

    EXPECT_EQ(Quenhollow::Play(*runtime, c.firstScene, 5), c.exitCode);

    const std::string scene = engine::SceneManager::GetActiveScene()->name();
    if (*c.file == '\0') {
        // Kept aside, as any settings file that cannot be read; the defaults take its place.
        EXPECT_EQ(Entries(engine::LogLevel::Error, settings + c.message), 1);
        EXPECT_EQ(qhtest::ReadBytes(settings + ".broken"), c.text);
        EXPECT_EQ(qhtest::ReadBytes(settings), qhtest::ReadBytes(std::string(QH_SOURCE_ASSETS) + "/Resources/Json/ConfigUser.json") + "\n");
        EXPECT_EQ(scene, "Quenhollow_Title");
    } else if (std::string(c.file).starts_with("Stage/")) {
        // The stage stops with its message, back on the title.
        EXPECT_EQ(Entries(engine::LogLevel::Error, "The stage did not load: " + c.message), 1);
        EXPECT_TRUE(Quenhollow::StageLoadFailure::Message().has_value());
        EXPECT_EQ(scene, "Quenhollow_Title");
    } else {
        // Start-up fails with its one exception, as for any table or default text that cannot be read.
        EXPECT_EQ(Entries(engine::LogLevel::Exception, c.message), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, DeepNestingTest,
    ::testing::Values(
        DeepFile{"SettingsFileDeepValueBeforeAKey", "", "{\"Extra\":" + kDeep + ",\"Language\":1}", "Quenhollow_Title",
                 ": nested deeper than 64 levels at line 1, column 73", 0},
        DeepFile{"RoomDeepListInsideObjects", "Stage/No03.json",
                 R"({"marker": {"position": [28, 0, 0], "yaw": 90}, "objects": [{"name": "Bedroom_Crate", "look": "box", "position": [0, 0, 2]}, )" +
                     kDeep + "]}",
                 "Quenhollow_Stage01", "Stage/No03.json: nested deeper than 64 levels at line 1, column 188", 0},
        DeepFile{"RoomDeepUnknownKeyBeforeTheMarker", "Stage/No05.json",
                 "{\"Extra\": " + kDeep + R"(, "marker": {"position": [0, 0, 14], "yaw": 180}, "objects": []})", "Quenhollow_Stage01",
                 "Stage/No05.json: nested deeper than 64 levels at line 1, column 74", 0},
        DeepFile{"TableDeepValueInARecord", "Json/LetterMaster.json", "[{\"Id\":0,\"Description\":" + kDeep + "}]",
                 "Quenhollow_Title", "Json/LetterMaster: nested deeper than 64 levels at line 1, column 86", 1},
        DeepFile{"DefaultSettingsDeepValueBeforeAKey", "Json/ConfigUser.json", "{\"Extra\":" + kDeep + ",\"Language\":1}",
                 "Quenhollow_Title", "Json/ConfigUser: nested deeper than 64 levels at line 1, column 73", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
