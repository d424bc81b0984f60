/*
 * Drives UserDataManager against a real folder: a start through SyncJsonToClient, saves through
 * WriteFile, and both again with damaged files, odd things at the names it uses, or file system
 * calls that fail or stop midway. A test puts bytes on disk, starts a fresh run, then compares the
 * bytes left on disk, the record in memory and the error lines. The disk set-up must come before
 * Restart, since the start decides what is read, kept aside or rewritten. FaultyFileSystem holds
 * the chosen fault, which can be switched between steps of one test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/LogSink.h"
#include "engine/json/JsonError.h"
#include "game/data/UserDataManager.h"
#include "tests/game/data/FaultyFileSystem.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::UserDataManager;
using qhtest::FaultyFileSystem;
using qhtest::ReadBytes;
using qhtest::WriteBytes;
using Step = FaultyFileSystem::Step;
using After = FaultyFileSystem::After;

// Odd spacing and key order on purpose: the first file must hold this very text.
constexpr const char* kDefault = "{ \"SeVolume\": 3, \"Language\": 1,\n  \"BGMVolume\": 7, \"PrivacyAccept\": false }";

// SetUp makes no start of its own, so each test can choose the bytes on disk and the fault before
// the manager first looks.
class UserDataManagerTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        file = dataDir / "ConfigUser.json";
    }
    // A fresh run reading what is on disk, through the machine's file system.
    void Restart(const std::string& defaultText = kDefault) {
        RestartRuntime();
        UserDataManager::SyncJsonToClient(defaultText);
    }
    // A fresh run whose file system fails as faulty is set to.
    void RestartThrough(FaultyFileSystem& faulty) {
        // Order matters: the replacement goes in after the runtime is renewed and before the sync,
        // so the very first read already meets the fault. A plain Restart later goes back to the
        // machine's file system.
        RestartRuntime();
        UserDataManager::UseFileSystemForTests(faulty);
        UserDataManager::SyncJsonToClient(kDefault);
    }
    // A reference to the live record: assigning through it changes memory only, and the disk
    // follows at the next WriteFile.
    Quenhollow::ConfigUser& config() { return UserDataManager::configUser(); }
    // exists follows links, so a link to nowhere would count as absent; the test with links asks
    // symlink_status instead.
    bool Exists(const std::string& name) const { return std::filesystem::exists(dataDir / name); }
    // The error lines only; a healthy start or save writes none.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& e : log.entries)
            if (e.level != engine::LogLevel::Info) lines.push_back(e.text);
        return lines;
    }

    std::filesystem::path file;
    FaultyFileSystem faulty;
};

// The record of kDefault after SeVolume went from 3 to 10, in the form a save gives it: fixed key
// order, no spaces, null for the absent date, one line feed at the end.
constexpr const char* kSavedTen =
    "{\"Language\":1,\"BGMVolume\":7,\"SeVolume\":10,\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}\n";

// No Restart here: the record exists only after SyncJsonToClient, and asking for it earlier
// throws.
TEST_F(UserDataManagerTest, NoRecordBeforeStartUp) { EXPECT_THROW(UserDataManager::configUser(), std::logic_error); }

// With no file present the default text serves twice: it is parsed into the record, and its own
// bytes go to disk rather than a serialised copy of that record.
TEST_F(UserDataManagerTest, FirstStartWritesTheDefaultTextItselfAndOneLineFeed) {
    Restart();
    EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n");
    EXPECT_EQ(config().Language, 1);
    EXPECT_EQ(config().BGMVolume, 7);
    EXPECT_EQ(config().SeVolume, 3);
    EXPECT_FALSE(config().PrivacyAccept);
    EXPECT_FALSE(config().PrivacyAcceptDate.has_value());
    EXPECT_FALSE(Exists("ConfigUser.json.tmp"));
    EXPECT_TRUE(Errors().empty());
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
    // Without this call the save below would still write PrivacyAccept as false, since the consent
    // written is the last one confirmed, whatever the record says.
    UserDataManager::ConfirmConsent();
    UserDataManager::WriteFile("");
    EXPECT_EQ(ReadBytes(file), "{\"Language\":1,\"BGMVolume\":10,\"SeVolume\":3,\"PrivacyAccept\":true,"
                               "\"PrivacyAcceptDate\":\"2024/05/01 9:05:00\"}\n");
}

// Two copies of the consent are in play: the toggle's state in the record and the confirmed one
// used for saving. ConfirmConsent or a start sets the second and a plain save does not, so saving
// for another reason, here BGMVolume 4, cannot store an answer the player has not given.
TEST_F(UserDataManagerTest, ASaveWritesTheConsentLastConfirmedNotTheOneInTheRecord) {
    Restart();
    config().PrivacyAccept = true;  // as an open consent dialog's toggle leaves it
    config().BGMVolume = 4;
    UserDataManager::WriteFile("");
    EXPECT_NE(ReadBytes(file).find("\"BGMVolume\":4,\"SeVolume\":3,\"PrivacyAccept\":false"), std::string::npos)
        << ReadBytes(file);
    EXPECT_TRUE(config().PrivacyAccept) << "the record keeps the toggle's state";
    EXPECT_FALSE(UserDataManager::savedConfigUser().PrivacyAccept);
    EXPECT_FALSE(UserDataManager::ConsentConfirmed());

    UserDataManager::ConfirmConsent();
    UserDataManager::WriteFile("");
    // The confirmed true survives this: the save writes true although the record now holds false,
    // and the next start reads true back.
    config().PrivacyAccept = false;  // toggled off again, not accepted
    UserDataManager::WriteFile("");
    Restart();
    EXPECT_TRUE(config().PrivacyAccept);
    EXPECT_TRUE(UserDataManager::ConsentConfirmed()) << "a start-up takes the file's consent as confirmed";
}

TEST_F(UserDataManagerTest, TheDateIsEscapedOnlyWhereJsonNeedsIt) {
    Restart();
    // The space after \x01 is needed: a hex escape takes as many hex digits as follow, so 2024
    // would be swallowed into it.
    config().PrivacyAcceptDate = "\"q\" \\ \t\x01 2024年5月1日";
    UserDataManager::WriteFile("");
    EXPECT_NE(ReadBytes(file).find(R"("PrivacyAcceptDate":"\"q\" \\ \t\u0001 2024年5月1日"})"), std::string::npos)
        << ReadBytes(file);
    Restart();
    EXPECT_EQ(config().PrivacyAcceptDate, "\"q\" \\ \t\x01 2024年5月1日");
}

TEST_F(UserDataManagerTest, AnExistingFileIsReadAndNotRewritten) {
    // The text ends without a line feed, so even a rewrite of equal values would change the bytes
    // and be caught below.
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

// A gap is not filled from the default text: SeVolume becomes 0, not the 3 in kDefault. Language 7
// is outside the game's two languages but is still a number, so the file counts as usable and is
// not kept aside.
TEST_F(UserDataManagerTest, AMissingKeyKeepsItsStartValueAndAnOddLanguageIsLegal) {
    WriteBytes(file, R"({"Language":7,"BGMVolume":4})");
    Restart();
    EXPECT_EQ(config().Language, 7);
    EXPECT_EQ(config().SeVolume, 0);
    EXPECT_FALSE(config().PrivacyAccept);
    EXPECT_FALSE(Exists("ConfigUser.json.broken"));
}

TEST_F(UserDataManagerTest, AStoredLanguageTheGameDoesNotHaveGivesOneErrorLineThatSaysWhereToChooseOne) {
    // The values lie outside 0 and 1 on both sides, up to both ends of int. The lowest is written
    // as a subtraction because 2147483648 does not fit in an int, so its negation would have a
    // wider type and the list would mix types.
    for (const int language : {-1, 2, 7, -2147483647 - 1, 2147483647}) {
        log.entries.clear();
        WriteBytes(file, "{\"Language\":" + std::to_string(language) + "}");
        Restart();
        EXPECT_EQ(config().Language, language);
        ASSERT_EQ(Errors().size(), 1u) << language;
        // The comma belongs to the search: without it "language 2" would also be found in a line
        // about 2147483647.
        EXPECT_NE(Errors()[0].find("language " + std::to_string(language) + ","), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find("chosen in Config"), std::string::npos) << Errors()[0];
    }
    for (const int language : {0, 1}) {
        log.entries.clear();
        WriteBytes(file, "{\"Language\":" + std::to_string(language) + "}");
        Restart();
        EXPECT_TRUE(Errors().empty()) << language;
    }
    log.entries.clear();
    // With a file on disk the default text would not supply the language, so the file has to go
    // first.
    std::filesystem::remove(file);
    Restart(R"({"Language":5})");  // the same for a first start from the default text
    EXPECT_EQ(Errors().size(), 1u);
}

// A given text goes to disk unchecked and gains only the line feed; the record is neither parsed
// from it nor altered, so BGMVolume stays 7.
TEST_F(UserDataManagerTest, WriteFileWithATextWritesThatTextWhateverTheRecordHolds) {
    Restart();
    UserDataManager::WriteFile("not even JSON");
    EXPECT_EQ(ReadBytes(file), "not even JSON\n");
    EXPECT_EQ(config().BGMVolume, 7);
}

// A broken default asset is the game's own fault, not the player's: start-up stops, and the
// player's file is not touched, usable or not.
TEST_F(UserDataManagerTest, ABrokenDefaultTextStillFailsStartUpAndTouchesNoFile) {
    // Four ways to be unusable: cut short, null, an array at the top level, and a wrong type under
    // a known key. Each throws before anything is written.
    for (const char* text : {"{\"Language\":", "null", "[1]", R"({"Language":"en"})"}) {
        EXPECT_THROW(Restart(text), engine::json::JsonError) << text;
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
    }
    // Now both texts are unusable. The default has to be judged before the player's file is moved,
    // otherwise [] would end up under the .broken name although the start then fails.
    WriteBytes(file, "[]");
    EXPECT_THROW(Restart("{\"Language\":"), engine::json::JsonError);
    EXPECT_EQ(ReadBytes(file), "[]");
    EXPECT_FALSE(Exists("ConfigUser.json.broken"));
}

// ---------------------------------------------------------------- files that cannot be used

struct BrokenText {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* text;
    const char* reason;  // part of the error line
};

// Whatever the file holds, if it is no settings record it would stop (or silently reset) every
// later start: it is kept aside, the error line says why, and the game starts as on a first start.
class BrokenSettingsFileTest : public UserDataManagerTest, public ::testing::WithParamInterface<BrokenText> {};

TEST_P(BrokenSettingsFileTest, IsKeptAsideWithOneErrorLineAndTheDefaultsAreWritten) {
    const BrokenText& c = GetParam();
    WriteBytes(file, c.text);
    Restart();
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken"), c.text);
    EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n");
    EXPECT_EQ(config().BGMVolume, 7);
    // Counts the whole log and not just Errors(), so an extra Info line would fail here as well.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.entries[0].text.find("ConfigUser.json.broken"), std::string::npos) << log.entries[0].text;
    EXPECT_NE(log.entries[0].text.find(c.reason), std::string::npos) << log.entries[0].text;
}

// The cases go from text that is no JSON, through JSON with the wrong top level, to objects with a
// bad value under a known key. One byte-order mark is skipped, so of two the second stays in front
// of the braces. The number 1e20 is valid JSON but beyond even a 64-bit integer. Null is refused
// for the volume and the consent flag, while for the date it is legal and means absent.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenSettingsFileTest,
    ::testing::Values(BrokenText{"CutShort", "{\"Language\":1,\"BGMVol", "not valid JSON"},
                      BrokenText{"Empty", "", "ConfigUser.json"}, BrokenText{"Blank", "  \n\t", "ConfigUser.json"},
                      BrokenText{"Null", "null", "got null"}, BrokenText{"PaddedNull", " null \n", "got null"},
                      BrokenText{"OnlyAByteOrderMark", "\xEF\xBB\xBF", "ConfigUser.json"},
                      BrokenText{"TrailingBrace", "{\"Language\":1}}", "not valid JSON"},
                      BrokenText{"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "ConfigUser.json"},
                      BrokenText{"TopLevelArray", "[{\"Language\":1}]", "expected an object"},
                      BrokenText{"TopLevelNumber", "3", "expected an object"},
                      BrokenText{"LanguageAsText", R"({"Language":"en"})", "key \"Language\""},
                      BrokenText{"ConsentAsNumber", R"({"PrivacyAccept":1})", "key \"PrivacyAccept\""},
                      BrokenText{"VolumeOutOfRange", R"({"BGMVolume":1e20})", "key \"BGMVolume\""},
                      BrokenText{"NullVolume", R"({"SeVolume":null})", "key \"SeVolume\""},
                      BrokenText{"NullConsent", R"({"PrivacyAccept":null})", "key \"PrivacyAccept\""},
                      BrokenText{"DateAsNumber", R"({"PrivacyAcceptDate":20240501})", "key \"PrivacyAcceptDate\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataManagerTest, KeptFilesAreNeverOverwrittenByLaterOnes) {
    // Each start leaves a fresh default file, which the next round overwrites with its own bad
    // text. The first goes to .broken, and as that name is then taken the next ones get .broken.1
    // and .broken.2.
    for (const char* text : {"first", "second", "third"}) {
        WriteBytes(file, text);
        Restart();
    }
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken"), "first");
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken.1"), "second");
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken.2"), "third");
    EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n");
}

TEST_F(UserDataManagerTest, AFileThatCannotBeOpenedIsKeptAsideWithItsBytes) {
    const std::string text = R"({"Language":0,"BGMVolume":2,"SeVolume":9,"PrivacyAccept":true})";
    WriteBytes(file, text);
    // The content is valid and only reading it fails, so the move aside and the write of the
    // defaults still succeed through the same object.
    faulty.FailAt(Step::Read);
    RestartThrough(faulty);
    // Not mistaken for "no file": the player's settings survive beside the fresh defaults.
    EXPECT_EQ(ReadBytes(dataDir / "ConfigUser.json.broken"), text);
    EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n");
    EXPECT_EQ(config().BGMVolume, 7);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Permission denied"), std::string::npos) << Errors()[0];
}

// Renaming needs no read permission, so anything that is not a regular file goes aside too;
// opening a FIFO to read would otherwise wait for a writer for ever.
TEST_F(UserDataManagerTest, SomethingOtherThanARegularFileIsKeptAsideWithoutBlocking) {
    struct Case {
        const char* kind;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        log.entries.clear();
        // Clears the previous round's kept thing, possibly a folder, so that this one again gets
        // the plain .broken name and not .broken.1.
        std::filesystem::remove_all(dataDir / "ConfigUser.json.broken");
        std::filesystem::remove(file);
        c.make(file);
        Restart();
        EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n") << c.kind;
        EXPECT_FALSE(std::filesystem::is_regular_file(dataDir / "ConfigUser.json.broken")) << c.kind;
        EXPECT_TRUE(std::filesystem::exists(dataDir / "ConfigUser.json.broken")) << c.kind;
        ASSERT_EQ(Errors().size(), 1u) << c.kind;
        EXPECT_NE(Errors()[0].find(c.kind), std::string::npos) << Errors()[0];
    }
}

// Rename is used both to keep a file aside and to finish a save, so with it failing the bad file
// stays in place. The game starts with the defaults in memory, and for the rest of the run the
// manager refuses to replace the file.
TEST_F(UserDataManagerTest, AFileThatCannotBeKeptAsideIsLeftAloneAndNeverSavedOver) {
    WriteBytes(file, "{\"Language\":");
    faulty.FailAt(Step::Rename);
    RestartThrough(faulty);
    EXPECT_EQ(ReadBytes(file), "{\"Language\":");
    EXPECT_EQ(config().BGMVolume, 7);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("left as it is"), std::string::npos) << Errors()[0];

    // Even once the file system works again, this run does not write over the player's file.
    faulty.FailAt(Step::None);
    config().BGMVolume = 1;
    UserDataManager::WriteFile("");
    EXPECT_EQ(ReadBytes(file), "{\"Language\":");
    // The refused save adds its own error line to the one from the start.
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_EQ(config().BGMVolume, 1);
    EXPECT_FALSE(Exists("ConfigUser.json.broken"));
}

// Saves go through ConfigUser.json.tmp; anything but a regular file there would make every save
// fail (a folder) or write through it (a link). Each start moves such a thing aside, once.
TEST_F(UserDataManagerTest, SomethingOtherThanAFileAtTheTemporaryNameIsMovedAsideSoSavesWork) {
    namespace fs = std::filesystem;
    const fs::path temporary = dataDir / "ConfigUser.json.tmp";
    WriteBytes(dataDir / "elsewhere", "keep me");
    const std::function<void()> makers[] = {
        [&] { fs::create_directory(temporary); },
        [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0); },
        [&] { fs::create_symlink(dataDir / "elsewhere", temporary); },
        [&] { fs::create_symlink(dataDir / "nowhere", temporary); },
    };
    // Pairs with makers by index. Earlier kept things stay in the data folder, so the number grows
    // each round: the first gets .broken, the last link .broken.3.
    const char* kept[] = {"ConfigUser.json.tmp.broken", "ConfigUser.json.tmp.broken.1", "ConfigUser.json.tmp.broken.2",
                          "ConfigUser.json.tmp.broken.3"};
    for (size_t i = 0; i < std::size(makers); ++i) {
        log.entries.clear();
        makers[i]();
        Restart();
        ASSERT_EQ(Errors().size(), 1u) << kept[i];
        EXPECT_NE(Errors()[0].find(kept[i]), std::string::npos) << Errors()[0];
        // symlink_status looks at the link itself. Plain exists would follow it and report the
        // link to nowhere as absent even when it was kept.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dataDir / kept[i]))) << kept[i];
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary))) << kept[i];

        // A different value each round, 0 to 3, so the text found below can come only from this
        // round's save and not from the one before.
        config().SeVolume = static_cast<int>(i);
        EXPECT_TRUE(UserDataManager::WriteFile(""));
        EXPECT_EQ(Errors().size(), 1u) << kept[i];
        EXPECT_NE(ReadBytes(file).find("\"SeVolume\":" + std::to_string(i)), std::string::npos) << ReadBytes(file);
    }
    EXPECT_EQ(ReadBytes(dataDir / "elsewhere"), "keep me") << "a save never writes through a link";
}

// The folder can neither be used nor moved, so the start gives up saving for the run. Clearing the
// fault later changes nothing: WriteFile returns false and logs a line naming the obstacle, the
// folder stays, and no settings file appears.
TEST_F(UserDataManagerTest, AFolderAtTheTemporaryNameThatCannotBeMovedMeansNoSavesThisRun) {
    std::filesystem::create_directory(dataDir / "ConfigUser.json.tmp");
    faulty.FailAt(Step::Rename);
    RestartThrough(faulty);
    EXPECT_EQ(config().BGMVolume, 7);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("ConfigUser.json.tmp"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("will not be saved"), std::string::npos) << Errors()[0];

    faulty.FailAt(Step::None);
    config().BGMVolume = 1;
    EXPECT_FALSE(UserDataManager::WriteFile(""));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[1].find("not saved: " + (dataDir / "ConfigUser.json.tmp").string()), std::string::npos)
        << Errors()[1];
    EXPECT_TRUE(std::filesystem::is_directory(dataDir / "ConfigUser.json.tmp"));
}

// ---------------------------------------------------------------- folders that cannot be written

TEST_F(UserDataManagerTest, AFolderThatCannotBeWrittenLetsTheGamePlayWithTheDefaults) {
    // The first write of the defaults cannot even create its file. The start still succeeds, with
    // the defaults in memory and one line giving the cause.
    faulty.FailAt(Step::Create);
    EXPECT_NO_THROW(RestartThrough(faulty));
    EXPECT_EQ(config().BGMVolume, 7);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("will not be kept"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("Read-only file system"), std::string::npos) << Errors()[0];
}

TEST_F(UserDataManagerTest, AFolderUnderARegularFileLetsTheGamePlayWithTheDefaults) {
    // A regular file in the middle of the data path means the folder below it cannot be created at
    // all, whatever the permissions.
    WriteBytes(dataDir / "plain", "x");
    // The first start of this run, with its data folder set under the file.
    engine::Application::SetPersistentDataPath((dataDir / "plain" / "quenhollow").string());
    EXPECT_NO_THROW(UserDataManager::SyncJsonToClient(kDefault));
    EXPECT_EQ(config().SeVolume, 3);
    EXPECT_TRUE(log.Contains("will not be kept"));
    EXPECT_NO_THROW(UserDataManager::WriteFile(""));
    EXPECT_EQ(ReadBytes(dataDir / "plain"), "x");
}

TEST_F(UserDataManagerTest, ALaterSaveThatFailsLogsOneLineAndChangesNothingOnDisk) {
    Restart();
    const std::string before = ReadBytes(file);
    faulty.FailAt(Step::Create);
    // Put in after a healthy start, so that the settings file exists and only the later save
    // fails.
    UserDataManager::UseFileSystemForTests(faulty);
    config().Language = 0;
    EXPECT_NO_THROW(UserDataManager::WriteFile(""));
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(config().Language, 0);  // the change stays in memory
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("could not be saved"), std::string::npos) << Errors()[0];

    // The next save that works keeps the change.
    faulty.FailAt(Step::None);
    UserDataManager::WriteFile("");
    EXPECT_EQ(ReadBytes(file),
              "{\"Language\":0,\"BGMVolume\":7,\"SeVolume\":3,\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}\n");
}

// ---------------------------------------------------------------- a save cut short at each step

struct SaveFault {
    const char* name;
    Step step;
    // GoOn makes the call fail and lets the save carry on to its clean-up; Crash ends the save
    // there, clean-up included, as if the process had died.
    After after;
    bool newBytes;  // whether the new text reached the file before the fault
};

// The file holds the old bytes or the new ones, never a part; a temporary file left behind by a
// crash is gone after the next start, and that start reads a whole file.
class SaveFaultTest : public UserDataManagerTest, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaultTest, LeavesTheOldBytesOrTheNewOnesAndNoTemporaryFileAfterTheNextStart) {
    const SaveFault& c = GetParam();
    Restart();
    // Makes the old bytes differ from the default text, so a fall back to the defaults cannot pass
    // for the old state: SeVolume is 3 in kDefault, 10 before the fault and 1 in the save that is
    // cut short.
    config().SeVolume = 10;
    UserDataManager::WriteFile("");
    ASSERT_EQ(ReadBytes(file), kSavedTen);

    faulty.FailAt(c.step, c.after);
    UserDataManager::UseFileSystemForTests(faulty);
    config().SeVolume = 1;
    UserDataManager::WriteFile("");
    const std::string newBytes =
        "{\"Language\":1,\"BGMVolume\":7,\"SeVolume\":1,\"PrivacyAccept\":false,\"PrivacyAcceptDate\":null}\n";
    EXPECT_EQ(ReadBytes(file), c.newBytes ? newBytes : kSavedTen);
    // A save that merely failed has to tidy up by itself; after a crash the temporary file may
    // wait for the next start.
    if (c.after == After::GoOn) {
        EXPECT_FALSE(Exists("ConfigUser.json.tmp"));
    }

    Restart();
    EXPECT_FALSE(Exists("ConfigUser.json.tmp"));
    EXPECT_EQ(config().SeVolume, c.newBytes ? 1 : 10);
    EXPECT_FALSE(Exists("ConfigUser.json.broken"));
}

// The rename is the turning point: each case up to and including it expects the old bytes, and
// only the crash at SyncFolder, which comes after it, expects the new ones.
INSTANTIATE_TEST_SUITE_P(
    Steps, SaveFaultTest,
    ::testing::Values(SaveFault{"CreateFails", Step::Create, After::GoOn, false},
                      SaveFault{"WriteFailsHalfway", Step::Write, After::GoOn, false},
                      SaveFault{"SyncFails", Step::Sync, After::GoOn, false},
                      SaveFault{"CloseFails", Step::Close, After::GoOn, false},
                      SaveFault{"RenameFails", Step::Rename, After::GoOn, false},
                      SaveFault{"CrashAtCreate", Step::Create, After::Crash, false},
                      SaveFault{"CrashHalfwayThroughWrite", Step::Write, After::Crash, false},
                      SaveFault{"CrashAtSync", Step::Sync, After::Crash, false},
                      SaveFault{"CrashAtRename", Step::Rename, After::Crash, false},
                      SaveFault{"CrashRightAfterRename", Step::SyncFolder, After::Crash, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No settings file exists yet, so there are no old bytes to fall back on. The half-written
// temporary file is not taken for settings: the next start removes it and writes the defaults.
TEST_F(UserDataManagerTest, ACrashDuringTheFirstSaveLeavesNoFileAndTheNextStartBeginsAfresh) {
    faulty.FailAt(Step::Write, After::Crash);
    RestartThrough(faulty);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Exists("ConfigUser.json.tmp"));
    Restart();
    EXPECT_FALSE(Exists("ConfigUser.json.tmp"));
    EXPECT_EQ(ReadBytes(file), std::string(kDefault) + "\n");
}

}  // namespace
