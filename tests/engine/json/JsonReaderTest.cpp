/*
 * Reads JSON texts into structs and compares whole records or whole error messages. Each struct
 * lists its keys in a static table that ties a name to a member; ReadArray and ReadObject are
 * given just the struct type and a source name, which opens each message. Records nest when a
 * field's item type has a table of its own, and errors then spell out the path down to the value.
 * The tests go from good values through misfitting ones to texts that are empty, malformed or
 * nested too deeply, and end with tables that refuse unknown keys.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/FieldTable.h"

namespace {

using engine::json::FieldTable;
using engine::json::JsonError;
using engine::json::ReadArray;
using engine::json::ReadObject;
using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

// One field of every supported kind.
struct Sample {
    std::int32_t Id = 0;
    std::int32_t Level = 5;  // a non-zero start value, so a missing key visibly keeps it
    bool Enabled = false;
    float Ratio = 0;
    double Precise = 0;
    std::string Name{};
    // An optional field takes null and stays empty, while a plain one such as `Name` fails on
    // null. Empty and absent also differ: `"Texts":[]` gives an empty vector, a missing key gives
    // none.
    std::optional<std::string> Note{};
    std::optional<Strings> Texts{};
    std::optional<Ints> Numbers{};

    // Compares every member, so a test also notices a field that was changed though its key was
    // not in the text.
    bool operator==(const Sample&) const = default;

    // The table is built on the first call and then shared, so the returned reference stays valid.
    // The order of the Field calls counts: when a key matches several names only by ignoring case,
    // the first one declared gets the value.
    static const FieldTable<Sample>& Fields() {
        static const auto table = FieldTable<Sample>{}
                                      .Field("Id", &Sample::Id)
                                      .Field("Level", &Sample::Level)
                                      .Field("Enabled", &Sample::Enabled)
                                      .Field("Ratio", &Sample::Ratio)
                                      .Field("Precise", &Sample::Precise)
                                      .Field("Name", &Sample::Name)
                                      .Field("Note", &Sample::Note)
                                      .Field("Texts", &Sample::Texts)
                                      .Field("Numbers", &Sample::Numbers);
        return table;
    }
};

// The nested shape of the puzzle test table.
struct TestPackInPack {
    std::optional<std::string> image_file{};
    std::optional<Strings> emojis{};
    bool operator==(const TestPackInPack&) const = default;
    static const FieldTable<TestPackInPack>& Fields() {
        static const auto table = FieldTable<TestPackInPack>{}
                                      .Field("image_file", &TestPackInPack::image_file)
                                      .Field("emojis", &TestPackInPack::emojis);
        return table;
    }
};

struct TestPack {
    std::optional<std::string> identifier{};
    std::optional<std::string> name{};
    // A vector of structs can be a field because the item type brings its own Fields(); the reader
    // goes down through it level by level.
    std::optional<std::vector<TestPackInPack>> packinpacks{};
    bool operator==(const TestPack&) const = default;
    static const FieldTable<TestPack>& Fields() {
        static const auto table = FieldTable<TestPack>{}
                                      .Field("identifier", &TestPack::identifier)
                                      .Field("name", &TestPack::name)
                                      .Field("packinpacks", &TestPack::packinpacks);
        return table;
    }
};

// The member below shares its type's name, so the type is spelled through an alias.
using TestPacks = std::vector<TestPack>;

struct TestMaster {
    std::int32_t Id = 0;
    std::optional<std::string> Description{};
    std::optional<Ints> UsePoint{};
    std::optional<TestPacks> TestPack{};
    bool operator==(const TestMaster&) const = default;
    static const FieldTable<TestMaster>& Fields() {
        static const auto table = FieldTable<TestMaster>{}
                                      .Field("Id", &TestMaster::Id)
                                      .Field("Description", &TestMaster::Description)
                                      .Field("UsePoint", &TestMaster::UsePoint)
                                      .Field("TestPack", &TestMaster::TestPack);
        return table;
    }
};

struct GameInfo {
    std::int32_t limitTime = 0;
    static const FieldTable<GameInfo>& Fields() {
        // The third argument is a label for people. It appears in parentheses after the key in
        // error messages and plays no part in matching.
        static const auto table = FieldTable<GameInfo>{}.Field("limitTime", &GameInfo::limitTime, "ゲームの制限時間(秒)");
        return table;
    }
};

// Two fields whose names differ only in letter case.
struct CaseTwins {
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    bool operator==(const CaseTwins&) const = default;
    static const FieldTable<CaseTwins>& Fields() {
        // `value` is declared first, which decides where a key such as `VALUE` goes, as it equals
        // neither name.
        static const auto table = FieldTable<CaseTwins>{}.Field("value", &CaseTwins::lower).Field("Value", &CaseTwins::upper);
        return table;
    }
};

// Turns a failure into text that can be compared. Only JsonError is caught, so another exception
// type fails the calling test, and a read that succeeds gives "<no error>", which no real message
// equals.
template <class F>
std::string ErrorOf(F&& read) {
    try {
        read();
    } catch (const JsonError& e) {
        return e.what();
    }
    return "<no error>";
}

// Wraps the object in brackets so that single records go through ReadArray as well.
Sample ReadOneSample(std::string_view object) {
    const auto records = ReadArray<Sample>("[" + std::string(object) + "]", "Json/Sample");
    // EXPECT, because GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value. The test therefore goes on after a failure, and the next line must not call front()
    // on an empty vector.
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? Sample{} : records.front();
}

TEST(JsonReaderTest, ReadsEveryKindOfFieldFromARecord) {
    const auto records = ReadArray<Sample>(R"([
        {"Id": 7, "Level": -3, "Enabled": true, "Ratio": 0.25, "Precise": 1e-9, "Name": "a\"b\\c\u3042",
         "Note": "メモ", "Texts": ["Open the door", "扉を開けて"], "Numbers": [1, -2, 3]},
        {"Id": 8}
    ])",
                                           "Json/Sample");

    ASSERT_EQ(records.size(), 2u);
    // The parentheses around the Sample are needed: braces do not protect commas from the
    // preprocessor, which would split the initialiser into several macro arguments.
    EXPECT_EQ(records[0], (Sample{.Id = 7,
                                  .Level = -3,
                                  .Enabled = true,
                                  .Ratio = 0.25f,
                                  .Precise = 1e-9,
                                  .Name = "a\"b\\cあ",
                                  .Note = "メモ",
                                  .Texts = Strings{"Open the door", "扉を開けて"},
                                  .Numbers = Ints{1, -2, 3}}));
    // The second record sets nothing but Id, so Level has to be its start value 5 and not the -3
    // of the record before it.
    EXPECT_EQ(records[1], Sample{.Id = 8});
}

TEST(JsonReaderTest, KeysFillFieldsByExactNameThenIgnoringLetterCaseAndOthersAreSkipped) {
    const struct {
        std::string_view object;
        Sample expected;
    } cases[] = {
        {R"({"Id":7})", {.Id = 7}},
        {R"({"id":7})", {.Id = 7}},
        {R"({"ID":7,"nAmE":"x"})", {.Id = 7, .Name = "x"}},
        {R"({"Id":1,"id":2})", {.Id = 2}},  // two keys for one field: the later one wins
        {R"({"id":2,"Id":1})", {.Id = 1}},
        {R"({"Ids":1,"I d":2,"Idé":3})", {}},
        {R"({"Unknown":{"a":[1,{"b":null}]},"Other":"text","Gone":null,"Id":3,"More":[true,2.5]})", {.Id = 3}},
        {R"({})", {}},  // every field keeps its start value, Level included
        {R"({"Note":null,"Texts":null,"Numbers":null})", {}},
        {R"({"Texts":[],"Numbers":[]})", {.Texts = Strings{}, .Numbers = Ints{}}},
        {R"({"Ratio":2,"Precise":-3})", {.Ratio = 2.0f, .Precise = -3.0}},  // integers fit float fields
        {R"({"Id":2147483647})", {.Id = 2147483647}},
        {R"({"Id":-2147483648})", {.Id = -2147483647 - 1}},
        {R"({"Ratio":3.4028234663852886e38})", {.Ratio = 3.4028234663852886e38f}},
    };
    for (const auto& c : cases) {
        // Adds the JSON text to failure messages, as the rows of the table have no names.
        SCOPED_TRACE(c.object);
        EXPECT_EQ(ReadOneSample(c.object), c.expected);
    }
}

TEST(JsonReaderTest, AnExactNameWinsOverAFieldThatDiffersOnlyInCase) {
    // An exact match is looked for first, and only then one that ignores case, in the order of
    // declaration. `Value` therefore fills `upper`, although `lower` comes earlier and would match
    // without regard to case.
    const struct {
        std::string_view text;
        CaseTwins expected;
    } cases[] = {
        {R"({"value":1})", {.lower = 1}},
        {R"({"Value":1})", {.upper = 1}},
        {R"({"VALUE":1})", {.lower = 1}},  // no exact match: the first field declared
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadObject<CaseTwins>(c.text, "Param/CaseTwins"), c.expected);
    }
}

TEST(JsonReaderTest, ValuesThatDoNotFitTheirFieldFailNamingSourceRecordAndKey) {
    // Nothing is converted: "7" is no integer, 1 is no boolean, and 3.0 is refused for Id although
    // its value is whole. 2147483648 is one past the largest 32-bit integer and gets a message of
    // its own. Records and items count from 0, the key is quoted as the text spells it (`id`), and
    // numbers, booleans and null are shown by value while strings, arrays and objects are named
    // only by kind.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"([{"Id":"7"}])", R"(Json/Sample: record 0: key "Id": expected an integer, got a string)"},
        {R"([{},{},{},{"Id":3.5}])", R"(Json/Sample: record 3: key "Id": expected an integer, got 3.5)"},
        {R"([{"Id":3.0}])", R"(Json/Sample: record 0: key "Id": expected an integer, got 3.0)"},
        {R"([{"Id":1099511627776}])", R"(Json/Sample: record 0: key "Id": expected a 32-bit integer, got 1099511627776)"},
        {R"([{"Id":2147483648}])", R"(Json/Sample: record 0: key "Id": expected a 32-bit integer, got 2147483648)"},
        {R"([{"Id":-2147483649}])", R"(Json/Sample: record 0: key "Id": expected a 32-bit integer, got -2147483649)"},
        {R"([{"id":null}])", R"(Json/Sample: record 0: key "id": expected an integer, got null)"},
        {R"([{"Id":true}])", R"(Json/Sample: record 0: key "Id": expected an integer, got true)"},
        {R"([{"Enabled":1}])", R"(Json/Sample: record 0: key "Enabled": expected a boolean, got 1)"},
        {R"([{"Enabled":"true"}])", R"(Json/Sample: record 0: key "Enabled": expected a boolean, got a string)"},
        {R"([{"Enabled":null}])", R"(Json/Sample: record 0: key "Enabled": expected a boolean, got null)"},
        {R"([{"Ratio":"1"}])", R"(Json/Sample: record 0: key "Ratio": expected a number, got a string)"},
        {R"([{"Ratio":null}])", R"(Json/Sample: record 0: key "Ratio": expected a number, got null)"},
        {R"([{"Ratio":1e300}])", R"(Json/Sample: record 0: key "Ratio": expected a number in float range, got 1e+300)"},
        {R"([{"Precise":false}])", R"(Json/Sample: record 0: key "Precise": expected a number, got false)"},
        {R"([{"Name":null}])", R"(Json/Sample: record 0: key "Name": expected a string, got null)"},
        {R"([{"Name":5}])", R"(Json/Sample: record 0: key "Name": expected a string, got 5)"},
        {R"([{"Note":["a"]}])", R"(Json/Sample: record 0: key "Note": expected a string, got an array)"},
        {R"([{"Texts":"abc"}])", R"(Json/Sample: record 0: key "Texts": expected an array, got a string)"},
        {R"([{"Texts":["a",5]}])", R"(Json/Sample: record 0: key "Texts": item 1: expected a string, got 5)"},
        {R"([{"Texts":["a",null]}])", R"(Json/Sample: record 0: key "Texts": item 1: expected a string, got null)"},
        {R"([{"Numbers":[1,"2"]}])", R"(Json/Sample: record 0: key "Numbers": item 1: expected an integer, got a string)"},
        {R"([{"Numbers":[2.5]}])", R"(Json/Sample: record 0: key "Numbers": item 0: expected an integer, got 2.5)"},
        {R"([{"Numbers":{}}])", R"(Json/Sample: record 0: key "Numbers": expected an array, got an object)"},
        {R"([null])", R"(Json/Sample: record 0: expected an object, got null)"},
        {R"([{},5])", R"(Json/Sample: record 1: expected an object, got 5)"},
        {R"([[]])", R"(Json/Sample: record 0: expected an object, got an array)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf([&] { ReadArray<Sample>(c.text, "Json/Sample"); }), c.message);
    }
}

TEST(JsonReaderTest, ErrorsInNestedRecordsNameThePathDownToTheValue) {
    // The 7 is the second emoji of the second inner pack, so the path has one part for each step:
    // TestPack, item 0, packinpacks, item 1, emojis, item 1.
    const auto text = R"([{"Id":1,"TestPack":[{"identifier":"a","packinpacks":[{"emojis":["x"]},{"emojis":["y",7]}]}]}])";
    EXPECT_EQ(ErrorOf([&] { ReadArray<TestMaster>(text, "Json/TestMaster"); }),
              R"(Json/TestMaster: record 0: key "TestPack": item 0: key "packinpacks": item 1: key "emojis": item 1: expected a string, got 7)");
    // Null is allowed for the whole optional field but not for an item inside it, since an item
    // must be an object.
    EXPECT_EQ(ErrorOf([&] { ReadArray<TestMaster>(R"([{"TestPack":[null]}])", "Json/TestMaster"); }),
              R"(Json/TestMaster: record 0: key "TestPack": item 0: expected an object, got null)");
}

TEST(JsonReaderTest, ErrorsAddTheFieldLabelWhenItHasOne) {
    EXPECT_EQ(ErrorOf([] { ReadObject<GameInfo>(R"({"limitTime":"60"})", "Param/GameInfo"); }),
              R"(Param/GameInfo: key "limitTime" (ゲームの制限時間(秒)): expected an integer, got a string)");
    // The key is quoted as written, `LimitTime`, while the label comes from the field it matched.
    EXPECT_EQ(ErrorOf([] { ReadObject<GameInfo>(R"({"LimitTime":1.5})", "Param/GameInfo"); }),
              R"(Param/GameInfo: key "LimitTime" (ゲームの制限時間(秒)): expected an integer, got 1.5)");
}

TEST(JsonReaderTest, TextsThatHoldNoArrayOfRecordsFail) {
    // Whitespace or a byte order mark alone counts as holding no value, which is reported apart
    // from malformed JSON. The other rows are valid JSON of the wrong kind; null is not taken as
    // an empty list.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"", "Json/Sample: holds no JSON value"},
        {" \r\n\t ", "Json/Sample: holds no JSON value"},
        {"\xEF\xBB\xBF", "Json/Sample: holds no JSON value"},
        {"null", "Json/Sample: expected an array of records, got null"},
        {R"({"Id":1})", "Json/Sample: expected an array of records, got an object"},
        {R"("[]")", "Json/Sample: expected an array of records, got a string"},
        {"5", "Json/Sample: expected an array of records, got 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf([&] { ReadArray<Sample>(c.text, "Json/Sample"); }), c.message);
    }
}

TEST(JsonReaderTest, TextThatIsNotValidJsonFailsWithTheParsersReason) {
    // Among these are a trailing comma, a second value after the first, a comment, a leading zero,
    // a byte that is not UTF-8, and 1e400, which no double can hold. The last two show that a byte
    // order mark is dropped only at the very start and only once.
    const std::string_view texts[] = {
        R"([{"Id":1,}])", R"([{"Id":1})", R"([{"Id":1}] [])", R"([{Id:1}])", "// note\n[]",
        R"([{"Id":01}])", "[{\"Name\":\"\xFF\"}]", "[1e400]", "[] \xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF[]",
    };
    for (const auto text : texts) {
        SCOPED_TRACE(text);
        const std::string message = ErrorOf([&] { ReadArray<Sample>(text, "Json/Sample"); });
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the rest of the message.
        EXPECT_EQ(message.rfind("Json/Sample: not valid JSON: ", 0), 0u) << message;
        // Some reason has to follow the prefix, whatever its wording.
        EXPECT_GT(message.size(), std::string_view("Json/Sample: not valid JSON: ").size());
        // The JSON library opens its own messages with a bracketed exception name, which must not
        // get through to the reader of the error.
        EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
    }
}

// Depth 3 gives `[[[]]]`. Bracket number N stands in column N, so the first one past the limit of
// 64 is in column 65.
std::string NestedArrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

std::string NestedObjects(int depth) {
    std::string text;
    // Each level adds five characters, `{"a":`, so the 65th brace stands in column 64 * 5 + 1 =
    // 321.
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    // The innermost key needs a value for the text to be valid JSON at the limit; the number adds
    // no level.
    text += "0";
    return text + std::string(static_cast<size_t>(depth), '}');
}

// The parser would recurse once per level; past the limit a text is refused before it is parsed,
// wherever the depth is: under a known key, an unknown one, in a later record.
TEST(JsonReaderTest, NestingPastTheLimitIsRefusedWithWhereItIsPassed) {
    // The line and column that follow are those of the first bracket past the limit, both counted
    // from 1.
    const std::string tooDeep = "Json/Sample: nested deeper than 64 levels at line ";
    // Outer brackets count too: `[{"Extra":` opens two levels in ten characters, so 63 more arrays
    // reach level 65 in column 73. The column starts again on each line, so in the third line two
    // spaces and 63 brackets give column 65. In the row with strings an escaped quote stands
    // between the two runs of brackets; if it were taken for the end of the string, the second
    // hundred would be counted.
    const struct {
        const char* what;
        std::string text;
        std::string message;  // "" when the text parses
    } cases[] = {
        {"arrays at the limit", NestedArrays(64), ""},
        {"objects at the limit", NestedObjects(64), ""},
        {"arrays one past it", NestedArrays(65), tooDeep + "1, column 65"},
        {"objects one past it", NestedObjects(65), tooDeep + "1, column 321"},
        {"a hundred thousand levels", NestedArrays(100000), tooDeep + "1, column 65"},
        {"under an unknown key, before a known one", "[{\"Extra\":" + NestedArrays(63) + ",\"Id\":1}]", tooDeep + "1, column 73"},
        {"in a later record, on a later line", "[{\"Id\":1},\n {\"Texts\":\n  " + NestedArrays(63) + "}]", tooDeep + "3, column 65"},
        {"brackets in strings do not count",
         "[{\"Name\":\"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"}]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Calls the parsing step alone, so texts that are no array of records can be used and an
        // empty `message` means that parsing succeeded.
        const std::string message = ErrorOf([&] { engine::json::ParseText(c.text, "Json/Sample"); });
        EXPECT_EQ(message, c.message.empty() ? "<no error>" : c.message);
    }
    // The records' own reader refuses the same way, and within the limit skips the unknown key as before.
    EXPECT_EQ(ErrorOf([] { ReadArray<Sample>("[{\"Extra\":" + NestedArrays(63) + ",\"Id\":1}]", "Json/Sample"); }),
              tooDeep + "1, column 73");
    // One array fewer: 2 + 62 levels is exactly 64, so the text parses, the deep unknown value is
    // skipped and the Id after it is still read.
    EXPECT_EQ(ReadArray<Sample>("[{\"Extra\":" + NestedArrays(62) + ",\"Id\":1}]", "Json/Sample"),
              std::vector<Sample>{Sample{.Id = 1}});
}

TEST(JsonReaderTest, AnEmptyArrayGivesNoRecords) {
    // An empty list is a valid result, unlike an empty text or null, which are errors.
    EXPECT_TRUE(ReadArray<Sample>("[]", "Json/Sample").empty());
    EXPECT_TRUE(ReadArray<TestMaster>(" [ ] \n", "Json/TestMaster").empty());
}

TEST(JsonReaderTest, ALeadingByteOrderMarkIsSkipped) {
    EXPECT_EQ(ReadArray<Sample>("\xEF\xBB\xBF[{\"Id\":4}]", "Json/Sample"), std::vector<Sample>{Sample{.Id = 4}});
    // The mark is skipped for a single object as well, and a line break after the closing brace
    // does no harm.
    EXPECT_EQ(ReadObject<Sample>("\xEF\xBB\xBF{\"Id\":4}\n", "Json/Sample"), Sample{.Id = 4});
}

TEST(JsonReaderTest, ReadsNestedRecordsOfTheTestTable) {
    const auto records = ReadArray<TestMaster>(R"([
        {"Id":10,"Description":"d","UsePoint":[3,4],"TestPack":[
            {"identifier":"p1","name":"Pack","packinpacks":[{"image_file":"a.png","emojis":["😀","🙂"]},{"image_file":null}]},
            {"identifier":"p2","packinpacks":[]}
        ]},
        {"Id":11,"TestPack":null}
    ])",
                                               "Json/TestMaster");

    // An inner pack whose only key is null equals a default one, `{}`. The pack `p2` has an empty
    // vector of inner packs, which is not the same as none, and the null TestPack of record 11
    // equals a field that was never set.
    const std::vector<TestMaster> expected{
        {.Id = 10,
         .Description = "d",
         .UsePoint = Ints{3, 4},
         .TestPack = TestPacks{
             {.identifier = "p1",
              .name = "Pack",
              .packinpacks = std::vector<TestPackInPack>{{.image_file = "a.png", .emojis = Strings{"😀", "🙂"}}, {}}},
             {.identifier = "p2", .packinpacks = std::vector<TestPackInPack>{}},
         }},
        {.Id = 11},
    };
    EXPECT_EQ(records, expected);
}

TEST(JsonReaderTest, ReadObjectTakesOnlyASingleObject) {
    // There is only one record, so messages go from the source name straight to the key, with no
    // `record 0` between them.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"[]", "Param/Sample: expected an object, got an array"},
        {"null", "Param/Sample: expected an object, got null"},
        {"  ", "Param/Sample: holds no JSON value"},
        {R"({"Id":"x"})", R"(Param/Sample: key "Id": expected an integer, got a string)"},
        {R"({"Numbers":[1,null]})", R"(Param/Sample: key "Numbers": item 1: expected an integer, got null)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf([&] { ReadObject<Sample>(c.text, "Param/Sample"); }), c.message);
    }
}

TEST(JsonReaderTest, ATableRefusesTheSameFieldNameTwice) {
    struct Twice {
        std::int32_t a = 0;
        std::int32_t b = 0;
    };
    // The second Field call throws while the table is being built, before any text is read. It is
    // a logic_error because the mistake lies in the program and not in the data. Names that differ
    // only in case are still allowed, as CaseTwins needs.
    EXPECT_THROW((FieldTable<Twice>{}.Field("a", &Twice::a).Field("a", &Twice::b)), std::logic_error);
}

// A hand-edited file's record: its table refuses keys that fill nothing, and a point is three numbers.
struct Placed {
    // A std::array field fixes the number of items, where a vector takes any number.
    std::array<float, 3> position{0.0f, 0.0f, 0.0f};
    std::string name{};
    static const FieldTable<Placed>& Fields() {
        // Without RefuseUnknownKeys a misspelt key would be skipped silently and the field would
        // keep its start value.
        static const auto table =
            FieldTable<Placed>{}.Field("position", &Placed::position).Field("name", &Placed::name).RefuseUnknownKeys();
        return table;
    }
};

TEST(JsonReaderTest, AStrictTableRefusesUnknownKeysAndAFixedArrayTakesExactlyItsItems) {
    // Strictness applies to keys that match no field even without regard to case, so `Name` still
    // fills `name`. The integers 1 and -3 are accepted as floats.
    const Placed p = ReadObject<Placed>(R"({"Name": "lamp", "position": [1, 2.5, -3]})", "Stage/No01");
    EXPECT_EQ(p.name, "lamp");  // letter case still does not matter
    EXPECT_EQ(p.position, (std::array<float, 3>{1.0f, 2.5f, -3.0f}));

    // The unknown key is reported together with the known names in the order of declaration. Two
    // items for `position` are refused rather than filled up with zeros.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"postion": [0, 0, 0]})", "Stage/No01: unknown key \"postion\" (known: position, name)"},
        {R"({"position": [0, 0]})", "Stage/No01: key \"position\": expected an array of 3 items, got an array"},
        {R"({"position": [0, "up", 0]})", "Stage/No01: key \"position\": item 1: expected a number"},
        {R"({"position": 3})", "Stage/No01: key \"position\": expected an array, got 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // ErrorOf is not used here because the messages are compared only by their beginning: the
        // row with "up" stops before the part that says what was found.
        try {
            ReadObject<Placed>(c.text, "Stage/No01");
            // Records the failure without leaving the loop, so the remaining rows are still tried.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            // Cuts the real message to the expected length. A shorter one is kept whole by substr
            // and so does not compare equal.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
        }
    }
}

}  // namespace
