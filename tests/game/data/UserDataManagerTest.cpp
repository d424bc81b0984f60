#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/json/JsonError.h"
#include "game/data/UserDataManager.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::UserDataManager;
using qhtest::ReadBytes;
using qhtest::WriteBytes;

// Odd spacing and key order on purpose: the first file must hold this very text.
constexpr const char* kDefault = "{ \"SeVolume\": 3, \"Language\": 1,\n  \"BGMVolume\": 7, \"PrivacyAccept\": false }";

class UserDataManagerTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        UserDataManager::ResetForTests();
        file = dataDir / "ConfigUser.json";
    }
    void TearDown() override {
        UserDataManager::ResetForTests();
        TestWorld::TearDown();
    }
    // A fresh process reading what is on disk.
    void Restart(const std::string& defaultText = kDefault) {
        UserDataManager::ResetForTests();
        UserDataManager::SyncJsonToClient(defaultText);
    }
    Quenhollow::ConfigUser& config() { return UserDataManager::configUser(); }

    std::filesystem::path file;
};

TEST_F(UserDataManagerTest, NoRecordBeforeStartUp) { EXPECT_THROW(UserDataManager::configUser(), std::logic_error); }

TEST_F(UserDataManagerTest, FirstStartWritesTheDefaultTextItselfAndOneLineFeed) {
    Restart();
    EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n");
    EXPECT_EQ(config().Language, 1);
    EXPECT_EQ(config().BGMVolume, 7);
    EXPECT_EQ(config().SeVolume, 3);
    EXPECT_FALSE(config().PrivacyAccept);
    EXPECT_FALSE(config().PrivacyAcceptDate.has_value());
    EXPECT_FALSE(std::filesystem::exists(dataDir / "ConfigUser.json.tmp"));
}

TEST_F(UserDataManagerTest, ASaveWritesTheCompactRecordInKeyOrderWithoutByteOrderMark) {
    Restart();
    // The default text has no date: it is saved as null.
    config().BGMVolume = 10;
    UserDataManager::WriteFile("");
    EXPECT_EQ(ReadBytes(file),
              "{\"Language\":1,\"BGMVolume\":10,\"SeVolume\":3,\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}\n");

    config().PrivacyAccept = true;
    config().PrivacyAcceptDate = "2024/05/01 9:05:00";
    UserDataManager::WriteFile("");
    EXPECT_EQ(ReadBytes(file), "{\"Language\":1,\"BGMVolume\":10,\"SeVolume\":3,\"PrivacyAccept\":true,"
                               "\"PrivacyAcceptDate\":\"2024/05/01 9:05:00\"}\n");
}

TEST_F(UserDataManagerTest, TheDateIsEscapedOnlyWhereJsonNeedsIt) {
    Restart();
    config().PrivacyAcceptDate = "\"q\" \\ \t\x01 2024年5月1日";
    UserDataManager::WriteFile("");
    EXPECT_NE(ReadBytes(file).find(R"("PrivacyAcceptDate":"\"q\" \\ \t\u0001 2024年5月1日"})"), std::string::npos)
        << ReadBytes(file);
    Restart();
    EXPECT_EQ(config().PrivacyAcceptDate, "\"q\" \\ \t\x01 2024年5月1日");
}

TEST_F(UserDataManagerTest, AnExistingFileIsReadAndNotRewritten) {
    const std::string text = "\xEF\xBB\xBF{\"language\":0,\"BGMVolume\":2,\"SeVolume\":9,\"PrivacyAccept\":true,"
                             "\"PrivacyAcceptDate\":null,\"Extra\":{\"deep\":[1,2]}}";
    WriteBytes(file, text);
    Restart();
    // Byte-order mark skipped, key case ignored, unknown key skipped, null date absent.
    EXPECT_EQ(config().Language, 0);
    EXPECT_EQ(config().BGMVolume, 2);
    EXPECT_EQ(config().SeVolume, 9);
    EXPECT_TRUE(config().PrivacyAccept);
    EXPECT_FALSE(config().PrivacyAcceptDate.has_value());
    EXPECT_EQ(ReadBytes(file), text);

    // The next save writes the five keys only, without the mark.
    UserDataManager::WriteFile("");
    EXPECT_EQ(ReadBytes(file),
              "{\"Language\":0,\"BGMVolume\":2,\"SeVolume\":9,\"PrivacyAccept\":true,\"PrivacyAcceptDate\":null}\n");
}

TEST_F(UserDataManagerTest, AMissingKeyKeepsItsStartValue) {
    WriteBytes(file, R"({"Language":1,"BGMVolume":4})");
    Restart();
    EXPECT_EQ(config().SeVolume, 0);
    EXPECT_FALSE(config().PrivacyAccept);
}

TEST_F(UserDataManagerTest, WriteFileWithATextWritesThatTextWhateverTheRecordHolds) {
    Restart();
    UserDataManager::WriteFile("not even JSON");
    EXPECT_EQ(ReadBytes(file), "not even JSON\n");
    EXPECT_EQ(config().BGMVolume, 7);
}

TEST_F(UserDataManagerTest, AWrongTypedValueStillStopsStartUpAndLeavesTheFileAlone) {
    const std::string text = R"({"Language":"en","BGMVolume":4})";
    WriteBytes(file, text);
    try {
        Restart();
        FAIL() << "expected a failure";
    } catch (const engine::json::JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("ConfigUser.json: key \"Language\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(file), text);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "ConfigUser.json.broken"));
    EXPECT_THROW(UserDataManager::configUser(), std::logic_error);
}

TEST_F(UserDataManagerTest, NullForAnIntegerOrTheConsentFails) {
    for (const char* text : {R"({"BGMVolume":null})", R"({"PrivacyAccept":null})"}) {
        WriteBytes(file, text);
        EXPECT_THROW(Restart(), engine::json::JsonError) << text;
    }
}

TEST_F(UserDataManagerTest, ABrokenDefaultTextFailsOnAFirstStart) {
    EXPECT_THROW(Restart("{\"Language\":"), engine::json::JsonError);
    EXPECT_THROW(Restart("null"), engine::json::JsonError);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A file that holds no usable JSON value (a save cut short, an emptied file) would stop every
// later start-up: it is kept aside and the game starts as on a first start.
class BrokenSettingsFileTest : public UserDataManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenSettingsFileTest, IsKeptAsideWithOneErrorLineAndTheDefaultsAreWritten) {
    const std::string broken = GetParam();
    WriteBytes(file, broken);
    Restart();
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken"), broken);
    EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n");
    EXPECT_EQ(config().BGMVolume, 7);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].text.find("ConfigUser.json.broken"), std::string::npos) << log.entries[0].text;
}

INSTANTIATE_TEST_SUITE_P(Texts, BrokenSettingsFileTest,
                         ::testing::Values("{\"Language\":1,\"BGMVol", "", "  \n\t", "null", " null \n",
                                           "\xEF\xBB\xBF", "{\"Language\":1}}", "\xEF\xBB\xBF\xEF\xBB\xBF{}"));

TEST_F(UserDataManagerTest, ALaterBrokenFileReplacesAnEarlierKeptOne) {
    WriteBytes(file, "first");
    Restart();
    WriteBytes(file, "second");
    Restart();
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken"), "second");
}

TEST_F(UserDataManagerTest, ASaveInterruptedAfterTheTemporaryFileLeavesTheOldFileIntact) {
    Restart();
    config().SeVolume = 10;
    UserDataManager::WriteFile("");
    const std::string saved = ReadBytes(file);

    config().SeVolume = 1;
    bool tempWasComplete = false;
    UserDataManager::SetBeforeReplaceHookForTests([&] {
        tempWasComplete = ReadBytes(dataDir / "ConfigUser.json.tmp").find("\"SeVolume\":1,") != std::string::npos;
        throw std::runtime_error("power cut");
    });
    EXPECT_THROW(UserDataManager::WriteFile(""), std::runtime_error);
    UserDataManager::SetBeforeReplaceHookForTests(nullptr);

    EXPECT_TRUE(tempWasComplete);
    EXPECT_EQ(ReadBytes(file), saved);
    EXPECT_EQ(config().SeVolume, 1);  // the change stays in memory
    Restart();
    EXPECT_EQ(config().SeVolume, 10);
}

TEST_F(UserDataManagerTest, ATemporaryFileLeftByACrashChangesNothing) {
    Restart();
    WriteBytes(dataDir / "ConfigUser.json.tmp", "{\"Language\":0,\"BGMVol");
    Restart();
    EXPECT_EQ(config().BGMVolume, 7);
    config().BGMVolume = 2;
    UserDataManager::WriteFile("");
    EXPECT_EQ(ReadBytes(file),
              "{\"Language\":1,\"BGMVolume\":2,\"SeVolume\":3,\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}\n");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "ConfigUser.json.tmp"));
}

TEST_F(UserDataManagerTest, AFailedSaveReachesTheCallerAndKeepsTheOldFile) {
    Restart();
    const std::string before = ReadBytes(file);
    std::filesystem::create_directories(dataDir / "ConfigUser.json.tmp");
    config().Language = 0;
    EXPECT_THROW(UserDataManager::WriteFile(""), std::system_error);
    EXPECT_EQ(ReadBytes(file), before);
}

}  // namespace
