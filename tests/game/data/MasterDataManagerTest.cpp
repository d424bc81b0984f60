/*
 * Feeds hand-written JSON to MasterDataManager and checks the seven tables it stores. A test
 * changes the texts it is about, passes all of them through Sync, then reads the static accessors.
 * Tables are read and stored one at a time in argument order, so a bad text ends the call with an
 * exception while the tables before it are already replaced. An accessor throws std::logic_error
 * until its table has been stored once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/data/MasterDataManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::MasterDataManager;

// The seven texts of one SyncJsonToClient call; tests change the ones they are about.
struct Texts {
    // "[]" and not an empty string: a text without any JSON value is refused, so a test about one
    // table could not get past the others.
    std::string question = "[]";
    std::string letter = "[]";
    std::string pickup = "[]";
    std::string locked = "[]";
    std::string scenario = "[]";
    std::string info = "[]";
    std::string test = "[]";

    // The arguments are all std::string, so a swapped pair would still compile; the order here has
    // to follow SyncJsonToClient.
    void Sync() const { MasterDataManager::SyncJsonToClient(question, letter, pickup, locked, scenario, info, test); }
};

// The tables belong to the run: each test's fresh runtime starts from none.
using MasterDataManagerTest = qhtest::TestWorld;

TEST_F(MasterDataManagerTest, NoTablesBeforeStartUp) {
    EXPECT_THROW(MasterDataManager::QuestionItemMasters(), std::logic_error);
    EXPECT_THROW(MasterDataManager::TestMasters(), std::logic_error);
}

TEST_F(MasterDataManagerTest, RecordsAreKeyedByIdWithEveryPropertyRead) {
    Texts t;
    t.question = R"([{"Id":3,"Description":["Lock","錠"],"Hint":["h","ヒ"],"MaxNum":4,"AnswerNumStr":"0650",
                      "ImagePath":"Images/Locks/Footlocker","UnlockedMessage":["open","開"],"ScenarioEventId":999}])";
    t.locked = R"([{"Id":1,"Description":["d","説"],"NeedPickedItemIds":[2,0],"ImagePath":"p",
                    "AnswerMessage":["a","答"],"UnlockedMessage":["u","済"],"ScenarioEventId":4}])";
    // Id 999 stands before Id 0, so at(0) below gives the second record, with EventType 7; a
    // lookup by position would give the first one, with EventType 2.
    t.scenario = R"([{"Id":999,"EventType":2,"EventTypeId":0},{"Id":0,"EventType":7,"EventTypeId":2}])";
    t.test = R"([{"Id":0,"Description":"x","UsePoint":[1,2],"UnlockedScenario":5,
                  "TestPack":[{"identifier":"pack","name":"n","packinpacks":[{"image_file":"a.png","emojis":["🔧"]}]}]}])";
    t.Sync();

    const auto& q = MasterDataManager::QuestionItemMasters().at(3);
    EXPECT_EQ(q.Description, (std::vector<std::string>{"Lock", "錠"}));
    EXPECT_EQ(q.MaxNum, 4);
    EXPECT_EQ(q.AnswerNumStr, "0650");
    EXPECT_EQ(q.ImagePath, "Images/Locks/Footlocker");
    EXPECT_EQ(q.ScenarioEventId, 999);
    EXPECT_EQ(MasterDataManager::LockedItemMasters().at(1).NeedPickedItemIds, (std::vector<int32_t>{2, 0}));
    // An event kind no code acts on is kept as read.
    EXPECT_EQ(MasterDataManager::ScenarioEventMasters().at(0).EventType, 7);
    const auto& pack = MasterDataManager::TestMasters().at(0).TestPack->at(0);
    EXPECT_EQ(pack.identifier, "pack");
    EXPECT_EQ(pack.packinpacks->at(0).emojis, (std::vector<std::string>{"🔧"}));
}

TEST_F(MasterDataManagerTest, KeysMatchExactlyThenIgnoringCaseAndUnknownKeysAreSkipped) {
    Texts t;
    // "id" and "DESCRIPTION" are matched by ignoring case, and the whole value of "Unknown" is
    // passed over, its inner null included. The second record has only its Id.
    t.letter = R"([{"id":4,"DESCRIPTION":["a","あ"],"Unknown":{"nested":[null,1]}},{"Id":5}])";
    t.Sync();
    const auto& letters = MasterDataManager::LetterMasters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters.at(4).Description, (std::vector<std::string>{"a", "あ"}));
    // A property without a key keeps its start value.
    EXPECT_FALSE(letters.at(5).Description.has_value());
}

TEST_F(MasterDataManagerTest, NullIsAbsentForTextsAndLists) {
    Texts t;
    // Null leaves these optional members without a value. An integer has no such state, and the
    // NullInteger row further down expects null there to be refused.
    t.locked = R"([{"Id":0,"Description":null,"NeedPickedItemIds":null,"ImagePath":null}])";
    t.Sync();
    const auto& rec = MasterDataManager::LockedItemMasters().at(0);
    EXPECT_FALSE(rec.Description.has_value());
    EXPECT_FALSE(rec.NeedPickedItemIds.has_value());
    EXPECT_FALSE(rec.ImagePath.has_value());
}

TEST_F(MasterDataManagerTest, EmptyArraysGiveEmptyTablesWhoseLookupsFail) {
    Texts{}.Sync();
    EXPECT_TRUE(MasterDataManager::InfoItemMasters().empty());
    EXPECT_TRUE(MasterDataManager::TestMasters().empty());
    // std::out_of_range derives from std::logic_error, so the narrower type is needed to tell a
    // missing record in a stored table from a table never stored.
    EXPECT_THROW(MasterDataManager::InfoItemMasters().at(0), std::out_of_range);
}

TEST_F(MasterDataManagerTest, ARepeatedIdStopsAtItsTableAndLaterTablesKeepWhatTheyHeld) {
    Texts before;
    before.question = R"([{"Id":0,"MaxNum":1}])";
    before.letter = R"([{"Id":0}])";
    before.pickup = R"([{"Id":0},{"Id":1}])";
    before.Sync();

    Texts after;
    after.question = R"([{"Id":0,"MaxNum":9}])";
    // Record 2, counted from 0, repeats Id 2. The two good records before it are dropped too: the
    // letter table keeps its one old record, while question already has MaxNum 9 and pickup still
    // has its two records, not the single Id 7.
    after.letter = R"([{"Id":2},{"Id":3},{"Id":2}])";
    after.pickup = R"([{"Id":7}])";
    try {
        after.Sync();
        FAIL() << "expected a failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Json/LetterMaster: record 2: Id 2 appears twice");
    }
    EXPECT_EQ(MasterDataManager::QuestionItemMasters().at(0).MaxNum, 9);
    EXPECT_EQ(MasterDataManager::LetterMasters().size(), 1u);
    EXPECT_EQ(MasterDataManager::PickupItemMasters().size(), 2u);
}

TEST_F(MasterDataManagerTest, ARepeatedIdAtStartUpLeavesTheLaterTablesAbsent) {
    Texts t;
    t.question = R"([{"Id":0}])";
    // With no earlier table to fall back on, the letter table stays absent rather than holding the
    // first Id 1.
    t.letter = R"([{"Id":1},{"Id":1}])";
    EXPECT_THROW(t.Sync(), std::runtime_error);
    EXPECT_EQ(MasterDataManager::QuestionItemMasters().size(), 1u);
    EXPECT_THROW(MasterDataManager::LetterMasters(), std::logic_error);
    EXPECT_THROW(MasterDataManager::ScenarioEventMasters(), std::logic_error);
    EXPECT_THROW(MasterDataManager::TestMasters(), std::logic_error);
}

struct BadText {
    const char* name;
    const char* text;
    const char* message;
};

class MasterDataBadTextTest : public MasterDataManagerTest, public ::testing::WithParamInterface<BadText> {};

// Every failure names the asset (and where it can, the record and key) so the content is easy to fix.
TEST_P(MasterDataBadTextTest, FailsNamingWhere) {
    Texts t;
    t.scenario = GetParam().text;
    try {
        t.Sync();
        FAIL() << "expected a failure";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    EXPECT_THROW(MasterDataManager::ScenarioEventMasters(), std::logic_error);
}

// Records are counted from 0: in NullElement the null is the second entry, hence "record 1". An
// empty text and one of white space alone count as no value, whereas "null" is a value of the
// wrong kind. 1.5 is refused, not cut to 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, MasterDataBadTextTest,
    ::testing::Values(BadText{"NotJson", "[{\"Id\":", "Json/ScenarioEventMaster: not valid JSON"},
                      BadText{"Empty", "", "Json/ScenarioEventMaster: holds no JSON value"},
                      BadText{"Blank", " \r\n", "Json/ScenarioEventMaster: holds no JSON value"},
                      BadText{"Null", "null", "Json/ScenarioEventMaster: expected an array of records, got null"},
                      BadText{"Object", R"({"Id":0})", "expected an array of records, got an object"},
                      BadText{"NullElement", R"([{"Id":0},null])", "record 1: expected an object, got null"},
                      BadText{"NullInteger", R"([{"Id":null}])", "record 0: key \"Id\": expected an integer, got null"},
                      BadText{"StringInteger", R"([{"Id":0,"EventType":"1"}])", "key \"EventType\": expected an integer"},
                      BadText{"FractionInteger", R"([{"Id":1.5}])", "key \"Id\": expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MasterDataManagerTest, AMisTypedListEntryNamesTheItem) {
    Texts t;
    // The 1 is item 0 and passes; the string "2" is item 1 and is not turned into a number.
    t.locked = R"([{"Id":0,"NeedPickedItemIds":[1,"2"]}])";
    try {
        t.Sync();
        FAIL() << "expected a failure";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Json/LockedItemMaster: record 0: key \"NeedPickedItemIds\": item 1"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(MasterDataManagerTest, AByteOrderMarkIsSkipped) {
    Texts t;
    // A plain literal is needed here, since a raw one would keep the backslashes. A hex escape
    // takes in every hex digit after it; the '[' ends the last one.
    t.info = "\xEF\xBB\xBF[{\"Id\":9}]";
    t.Sync();
    EXPECT_EQ(MasterDataManager::InfoItemMasters().count(9), 1u);
}

}  // namespace
