/*
 * Runs the real start-up routine on assets written to a temporary root and checks what it leaves
 * behind. SetUp writes a valid set of files; a test then changes some, calls StartGame and reads
 * the flags, the kept failure message and the log. The routine ends before the first scene's
 * components wake, so StartupProbe can record in Awake what they find. The master tables are
 * stored before the settings, and the data flag stays down if a table, the settings or the game
 * parameters are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/MasterDataManager.h"
#include "game/data/UserDataManager.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::ApplicationEntryPoint;
using Quenhollow::MasterDataManager;
using Quenhollow::UserDataManager;

// The last test compares the settings file with this text byte for byte, so key order and spacing
// count. Other tests rely on Language 1 and BGMVolume 6.
constexpr const char* kDefaultConfig = R"({"Language":1,"BGMVolume":6,"SeVolume":4,"PrivacyAccept":false})";
// clearFadeOutTime is left out and start-up still succeeds, so that key may be absent.
constexpr const char* kGameInfo = R"({"limitTime":600,"intervalNum":1000,"maxObjClickDistance":5})";
constexpr const char* kOneLetter = R"([{"Id":0,"Description":["Hello","こんにちは"]}])";

// What the first scene's components see of the start-up when they wake.
struct StartupSeen {
    bool loadMasterData = false;
    bool lettersLoaded = false;
};
// Points at the fixture's probe from SetUp to TearDown. The scene creates StartupProbe itself, so
// a test cannot hand the component a pointer directly.
StartupSeen* seen = nullptr;

class StartupProbe : public engine::Component {
protected:
    void Awake() override {
        seen->loadMasterData = ApplicationEntryPoint::InitializedList().at(InitItem::LoadMasterData);
        // LetterMasters throws while its table is absent, so it is asked only once the flag is up.
        // Id 0 is the one record in kOneLetter.
        seen->lettersLoaded = seen->loadMasterData && MasterDataManager::LetterMasters().count(0) == 1;
    }
};

// Runs the real start-up hook over tables written by each test, then builds a probe scene.
class StartupTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // All seven tables must exist, even those a test does not care about; "[]" is a valid
        // empty one.
        for (const char* name : {"QuestionItemMaster", "PickupItemMaster", "LockedItemMaster", "ScenarioEventMaster",
                                 "InfoItemMaster", "TestMaster"})
            assets.Write(std::string("Json/") + name + ".json", "[]");
        assets.Write("Json/LetterMaster.json", kOneLetter);
        assets.Write("Json/ConfigUser.json", kDefaultConfig);
        assets.Write("Param/GameInfo.json", kGameInfo);
        // Makes the temporary folder the only root, so no shipped asset can stand in for one a
        // test removes.
        assets.Use();
        seen = &probe;
        engine::SceneManager::RegisterScene("StartupProbeScene",
                                            [] { engine::GameObject::Create("Probe")->AddComponent<StartupProbe>(); });
    }
    void TearDown() override {
        TestWorld::TearDown();
        seen = nullptr;
    }
    // Not called by SetUp: a test has to change files or the data folder before the routine reads
    // them here.
    void StartGame() { runtime->Start("StartupProbeScene"); }

    // Gives the place of the first Info entry whose whole text matches, or -1. A missing
    // completion line therefore also fails the check that it comes after the start line.
    int IndexOfInfo(const std::string& text) const {
        for (size_t i = 0; i < log.entries.size(); ++i)
            if (log.entries[i].level == engine::LogLevel::Info && log.entries[i].text == text) return static_cast<int>(i);
        return -1;
    }
    bool LoadMasterData() const { return ApplicationEntryPoint::InitializedList().at(InitItem::LoadMasterData); }

    qhtest::TempAssets assets;
    StartupSeen probe;
};

TEST_F(StartupTest, ANormalStartIsCompleteBeforeTheFirstSceneWakes) {
    StartGame();
    ASSERT_GE(IndexOfInfo("初期化開始"), 0);
    EXPECT_GT(IndexOfInfo("初期化完了"), IndexOfInfo("初期化開始"));
    EXPECT_TRUE(probe.loadMasterData);
    EXPECT_TRUE(probe.lettersLoaded);
    EXPECT_EQ(UserDataManager::configUser().Language, 1);
    EXPECT_FALSE(ApplicationEntryPoint::StartupFailure().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(StartupTest, RightAfterStartUpOnlyTheDataFlagIsSetAndTheTableHasThreeEntries) {
    StartGame();
    const auto& flags = ApplicationEntryPoint::InitializedList();
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_EQ(flags.count(InitItem::TitleSceneManager), 0u);
    EXPECT_FALSE(flags.at(InitItem::AudioManager));
    EXPECT_FALSE(flags.at(InitItem::TimelineManager));
    EXPECT_TRUE(flags.at(InitItem::LoadMasterData));
}

TEST_F(StartupTest, SettingAFlagAddsAMissingEntryAndNeverUnsetsByRepeating) {
    // The game is not started here, yet the table has its three entries: TitleSceneManager makes
    // four, AudioManager is already there, and key 7 makes five even though its value is false.
    ApplicationEntryPoint::SetInitializedFlg(InitItem::TitleSceneManager, true);
    EXPECT_EQ(ApplicationEntryPoint::InitializedList().size(), 4u);
    EXPECT_TRUE(ApplicationEntryPoint::InitializedList().at(InitItem::TitleSceneManager));
    ApplicationEntryPoint::SetInitializedFlg(InitItem::AudioManager, true);
    ApplicationEntryPoint::SetInitializedFlg(InitItem::AudioManager, true);
    EXPECT_TRUE(ApplicationEntryPoint::InitializedList().at(InitItem::AudioManager));
    // Out-of-range keys are legal data too.
    ApplicationEntryPoint::SetInitializedFlg(static_cast<InitItem>(7), false);
    EXPECT_EQ(ApplicationEntryPoint::InitializedList().size(), 5u);
}

TEST_F(StartupTest, TheRoutineRunsOncePerProcess) {
    StartGame();
    LoadSceneNow("StartupProbeScene");
    // Neither loading a scene nor a second Start on the same runtime repeats the routine.
    runtime->Start("StartupProbeScene");
    int starts = 0;
    for (const auto& e : log.entries) starts += e.text == "初期化開始" ? 1 : 0;
    EXPECT_EQ(starts, 1);
}

struct FailingStart {
    const char* name;
    const char* file;     // asset to change, relative to Resources/
    const char* content;  // nullptr: remove the asset
    const char* messagePart;
};

// Inherits the valid files from StartupTest::SetUp, so each row breaks exactly one.
class FailingStartTest : public StartupTest, public ::testing::WithParamInterface<FailingStart> {};

// Each failure ends the routine at its step: logged as an exception, no completion line, the data
// flag stays false and the message is kept for the title and the game manager.
TEST_P(FailingStartTest, StopsWithTheFlagDownAndKeepsTheMessage) {
    const FailingStart& c = GetParam();
    if (c.content == nullptr)
        assets.Remove(c.file);
    else
        assets.Write(c.file, c.content);
    StartGame();
    EXPECT_GE(IndexOfInfo("初期化開始"), 0);
    EXPECT_EQ(IndexOfInfo("初期化完了"), -1);
    EXPECT_FALSE(LoadMasterData());
    EXPECT_FALSE(probe.loadMasterData);
    ASSERT_EQ(log.Count(engine::LogLevel::Exception), 1);
    ASSERT_TRUE(ApplicationEntryPoint::StartupFailure().has_value());
    EXPECT_NE(ApplicationEntryPoint::StartupFailure()->find(c.messagePart), std::string::npos)
        << *ApplicationEntryPoint::StartupFailure();
    EXPECT_TRUE(log.Contains(*ApplicationEntryPoint::StartupFailure()));
}

// The last two rows break the game parameters, which are no master table, and still the data flag
// must stay down. In NullDefaultSettings the text is valid JSON but holds no settings object.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStartTest,
    ::testing::Values(
        // No part reads the test table, yet it must be there.
        FailingStart{"MissingTestTable", "Json/TestMaster.json", nullptr, "Json/TestMaster: no such text asset"},
        FailingStart{"MissingDefaultSettings", "Json/ConfigUser.json", nullptr, "Json/ConfigUser: no such text asset"},
        FailingStart{"UnparsableTable", "Json/InfoItemMaster.json", "[{", "Json/InfoItemMaster: not valid JSON"},
        FailingStart{"RepeatedId", "Json/PickupItemMaster.json", R"([{"Id":1},{"Id":1}])", "Id 1 appears twice"},
        FailingStart{"UnparsableDefaultSettings", "Json/ConfigUser.json", "{\"Language\":", "Json/ConfigUser"},
        FailingStart{"NullDefaultSettings", "Json/ConfigUser.json", "null", "Json/ConfigUser"},
        FailingStart{"MissingGameInfo", "Param/GameInfo.json", nullptr, "Param/GameInfo: no such text asset"},
        FailingStart{"TickPeriodZero", "Param/GameInfo.json", R"({"limitTime":600,"intervalNum":0})",
                     "Param/GameInfo: key \"intervalNum\" (GameIntervalControllerで購読する間隔): must be above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, TheTitleShowsWhichDesignerParameterStoppedStartUp) {
    assets.Write("Param/GameInfo.json", R"({"limitTime":600,"intervalNum":1000,"clearFadeOutTime":-1})");
    // The title's own pictures and sounds come from the shipped assets.
    engine::Resources::SetRoots({assets.root().string(), QH_GENERATED_ASSETS, QH_SOURCE_ASSETS});
    runtime->Start("Quenhollow_Title");
    EXPECT_FALSE(LoadMasterData());
    engine::GameObject* label = engine::SceneManager::GetActiveScene()->FindActive("StartupFailureLabel");
    ASSERT_NE(label, nullptr);
    const std::string shown = label->GetComponent<engine::Text>()->text;
    EXPECT_NE(shown.find("clearFadeOutTime"), std::string::npos) << shown;
    EXPECT_NE(shown.find("クリアシーンのフェードアウト時間"), std::string::npos) << shown;
}

TEST_F(StartupTest, TablesBeforeAFailingOneStayStored) {
    // Locked items come after letters and before info items and the settings, so this splits what
    // is stored from what is never reached.
    assets.Write("Json/LockedItemMaster.json", R"([{"Id":2},{"Id":2}])");
    StartGame();
    EXPECT_EQ(MasterDataManager::LetterMasters().size(), 1u);
    EXPECT_THROW(MasterDataManager::LockedItemMasters(), std::logic_error);
    EXPECT_THROW(MasterDataManager::InfoItemMasters(), std::logic_error);
    EXPECT_THROW(UserDataManager::configUser(), std::logic_error);
}

TEST_F(StartupTest, AFirstSettingsFileThatCannotBeWrittenDoesNotStopStartUp) {
    // A data folder under a regular file can be neither made nor written.
    qhtest::WriteBytes(dataDir / "plain", "x");
    // Start-up must go on without the file: the loss is logged and the settings stay in memory,
    // with the default BGMVolume 6.
    engine::Application::SetPersistentDataPath((dataDir / "plain" / "quenhollow").string());
    StartGame();
    EXPECT_TRUE(LoadMasterData());
    EXPECT_FALSE(ApplicationEntryPoint::StartupFailure().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    EXPECT_TRUE(log.Contains("will not be kept"));
    EXPECT_EQ(UserDataManager::configUser().BGMVolume, 6);
}

TEST_F(StartupTest, ABrokenSettingsFileNoLongerStopsStartUp) {
    // The JSON breaks off inside a key, so even the readable Language 0 is not used: the file is
    // replaced by the defaults, with Language 1 and a newline at the end.
    qhtest::WriteBytes(dataDir / "ConfigUser.json", "{\"Language\":0,\"BGMV");
    StartGame();
    EXPECT_TRUE(LoadMasterData());
    EXPECT_FALSE(ApplicationEntryPoint::StartupFailure().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(qhtest::ReadBytes(dataDir / "ConfigUser.json"), std::string(kDefaultConfig) + "\n");
}

}  // namespace
