/*
 * Checks the compact JSON written for strings, numbers and whole records, and that reading it back
 * gives the same values. Each record type offers a static Fields() table pairing keys with member
 * pointers, and the record tests pass these types to WriteCompact and ReadObject. StringJson and
 * NumberJson call the append functions on an empty buffer instead, so a failure there lies below
 * the record level. Expected texts are compared byte for byte, so a change in spacing, escapes or
 * key order shows up as a failure.
 */
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/FieldTable.h"
#include "engine/json/JsonReader.h"

namespace {

using engine::json::AppendNumber;
using engine::json::AppendString;
using engine::json::FieldTable;
using engine::json::ReadObject;
using engine::json::Value;
using engine::json::WriteCompact;
using Strings = std::vector<std::string>;

// A flat record whose members and Field calls stand in the same order, which is the key order the
// first test expects. The date is optional: without a value it is written as null, and the key
// stays.
struct ConfigUser {
    std::int32_t Language = 0;
    std::int32_t BGMVolume = 0;
    std::int32_t SeVolume = 0;
    bool PrivacyAccept = false;
    std::optional<std::string> PrivacyAcceptDate{};

    // Compares member by member, so a missing date differs from an empty one and a round trip that
    // mixed them up would fail.
    bool operator==(const ConfigUser&) const = default;

    static const FieldTable<ConfigUser>& Fields() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid.
        static const auto table = FieldTable<ConfigUser>{}
                                      .Field("Language", &ConfigUser::Language)
                                      .Field("BGMVolume", &ConfigUser::BGMVolume)
                                      .Field("SeVolume", &ConfigUser::SeVolume)
                                      .Field("PrivacyAccept", &ConfigUser::PrivacyAccept)
                                      .Field("PrivacyAcceptDate", &ConfigUser::PrivacyAcceptDate);
        return table;
    }
};

// The optional around the list keeps a missing list (null) apart from an empty one ([]).
struct Leaf {
    std::optional<std::string> image_file{};
    std::optional<Strings> emojis{};
    bool operator==(const Leaf&) const = default;
    static const FieldTable<Leaf>& Fields() {
        static const auto table = FieldTable<Leaf>{}.Field("image_file", &Leaf::image_file).Field("emojis", &Leaf::emojis);
        return table;
    }
};

// Nests records in a list inside an optional, so writing and reading must go down through all
// three levels.
struct Pack {
    std::optional<std::string> identifier{};
    std::optional<std::vector<Leaf>> packinpacks{};
    std::optional<std::vector<std::int32_t>> points{};
    bool operator==(const Pack&) const = default;
    static const FieldTable<Pack>& Fields() {
        static const auto table = FieldTable<Pack>{}
                                      .Field("identifier", &Pack::identifier)
                                      .Field("packinpacks", &Pack::packinpacks)
                                      .Field("points", &Pack::points);
        return table;
    }
};

// One member for each floating-point width. The defaulted == takes 0.0 and -0.0 as equal, which is
// why the round-trip test compares bits.
struct Numbers {
    float single = 0;
    double twice = 0;
    bool operator==(const Numbers&) const = default;
    static const FieldTable<Numbers>& Fields() {
        static const auto table = FieldTable<Numbers>{}.Field("single", &Numbers::single).Field("twice", &Numbers::twice);
        return table;
    }
};

std::string StringJson(std::string_view text) {
    std::string out;
    AppendString(out, text);
    return out;
}

// T is deduced from the argument, so a float is not widened on the way in. As a double, 0.1f would
// need 0.10000000149011612 instead of 0.1.
template <class T>
std::string NumberJson(T value) {
    std::string out;
    AppendNumber(out, value);
    return out;
}

TEST(JsonWriterTest, WritesTheSettingsRecordCompactWithKeysInDeclaredOrder) {
    // Members left out of the initializer keep their defaults, hence the 0, false and null in the
    // text.
    EXPECT_EQ(WriteCompact(ConfigUser{.BGMVolume = 8, .SeVolume = 8}),
              R"({"Language":0,"BGMVolume":8,"SeVolume":8,"PrivacyAccept":false,"PrivacyAcceptDate":null})");
    // The literal 2147483648 does not fit a 32-bit int, so the lowest value is spelled as a
    // subtraction that stays in range.
    EXPECT_EQ(WriteCompact(ConfigUser{.Language = 1, .BGMVolume = 10, .SeVolume = -2147483647 - 1, .PrivacyAccept = true,
                                      .PrivacyAcceptDate = "2024/03/01 9:05:07 午後"}),
              R"({"Language":1,"BGMVolume":10,"SeVolume":-2147483648,"PrivacyAccept":true,"PrivacyAcceptDate":"2024/03/01 9:05:07 午後"})");
}

TEST(JsonWriterTest, WrittenRecordsReadBackUnchanged) {
    // The date holds a quote, a backslash, a line feed and a control byte, so escaping and
    // unescaping must undo each other.
    const ConfigUser user{.Language = 7, .BGMVolume = 3, .SeVolume = 2147483647, .PrivacyAccept = true, .PrivacyAcceptDate = "\"q\"\\\n\x01"};
    EXPECT_EQ(ReadObject<ConfigUser>(WriteCompact(user), "ConfigUser.json"), user);

    // Covers an empty string, an empty list and missing values side by side: they must come out as
    // "", [] and null.
    const Pack pack{.identifier = "p",
                    .packinpacks = std::vector<Leaf>{{.image_file = "a.png", .emojis = Strings{"😀", "", "ハート"}}, {}},
                    .points = std::vector<std::int32_t>{}};
    const std::string text = WriteCompact(pack);
    EXPECT_EQ(text, R"({"identifier":"p","packinpacks":[{"image_file":"a.png","emojis":["😀","","ハート"]},{"image_file":null,"emojis":null}],"points":[]})");
    EXPECT_EQ(ReadObject<Pack>(text, "Param/Pack"), pack);
    // Same tokens as nlohmann's own compact form: nothing between them, same escapes.
    EXPECT_EQ(Value::parse(text).dump(), text);
}

TEST(JsonWriterTest, StringsEscapeOnlyQuoteBackslashAndControlCharacters) {
    // The case with a zero byte passes its length, because a view made from the bare literal would
    // end after the a.
    const struct {
        std::string_view text;
        std::string_view json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"", R"("")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\dir", R"("C:\\dir")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {std::string_view("a\0b", 3), R"("a\u0000b")"},
        {"\x7f/<>&'", "\"\x7f/<>&'\""},
        {"ゲームの制限時間(秒)", "\"ゲームの制限時間(秒)\""},
        {"é 😀 \u2028", "\"é 😀 \u2028\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringJson(c.text), c.json);
    }
}

TEST(JsonWriterTest, InvalidUtf8BecomesReplacementCharactersWithoutThrowing) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // The expected text is an owning string because it is joined from temporaries; a view would
    // dangle once the array is built.
    const struct {
        std::string_view text;
        std::string json;
    } cases[] = {
        {"\xFF", "\"" + r + "\""},
        {"a\xC3", "\"a" + r + "\""},                          // cut short at the end
        {"\xC3(", "\"" + r + "(\""},                          // bad continuation byte is kept
        {"\xC0\xAF", "\"" + r + r + "\""},                    // overlong
        {"\xE0\x80\x80", "\"" + r + r + r + "\""},            // overlong, three bytes
        {"\xED\xA0\x80", "\"" + r + r + r + "\""},            // a surrogate
        {"\xF4\x90\x80\x80", "\"" + r + r + r + r + "\""},    // past U+10FFFF
        {"\xE3\x81", "\"" + r + "\""},                        // one maximal part, one replacement
        {"\xF0\x9F\x98x\xE3\x81\x82", "\"" + r + "xあ\""},
        {"\x80\"", "\"" + r + "\\\"\""},
    };
    // The number of replacements depends on how far a sequence could still have been valid. E3 81
    // is a proper start of a character and gives one. After E0 the next byte must be A0 to BF, so
    // in E0 80 80 each byte stands alone and gives three.
    for (const auto& c : cases) {
        // Traces the expected JSON, which is valid UTF-8, as the input bytes are not.
        SCOPED_TRACE(c.json);
        EXPECT_EQ(StringJson(c.text), c.json);
        EXPECT_TRUE(Value::accept(StringJson(c.text)));  // always valid UTF-8
    }
    // The same replacement has to happen when the string is a member of a record.
    EXPECT_EQ(WriteCompact(ConfigUser{.PrivacyAcceptDate = "\xFF"}),
              R"({"Language":0,"BGMVolume":0,"SeVolume":0,"PrivacyAccept":false,"PrivacyAcceptDate":")" + r + R"("})");
}

TEST(JsonWriterTest, FloatsUseTheShortestFormThatReadsBack) {
    EXPECT_EQ(NumberJson(0.1f), "0.1");
    EXPECT_EQ(NumberJson(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(NumberJson(std::numeric_limits<float>::max()), "3.4028235e+38");
    EXPECT_EQ(NumberJson(0.1), "0.1");
    EXPECT_EQ(NumberJson(1.0 / 3.0), "0.3333333333333333");
    // A whole number gets no fraction, but negative zero below keeps one: read as an integer, -0
    // would lose its sign.
    EXPECT_EQ(NumberJson(100.0), "100");
    EXPECT_EQ(NumberJson(-2.25), "-2.25");
    EXPECT_EQ(NumberJson(1e20), "1e+20");
    EXPECT_EQ(NumberJson(0.0), "0");
    EXPECT_EQ(NumberJson(-0.0), "-0.0");
    // JSON has no NaN or infinity.
    EXPECT_EQ(NumberJson(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(NumberJson(-std::numeric_limits<float>::infinity()), "null");
}

TEST(JsonWriterTest, EveryFiniteFloatAndDoubleSurvivesAWriteAndARead) {
    // Edge values come first: the largest, the smallest normal and the smallest denormal of each
    // type, then negative zero. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the
    // sample is really 9007199254740992.
    std::vector<Numbers> samples{
        {std::numeric_limits<float>::max(), std::numeric_limits<double>::max()},
        {std::numeric_limits<float>::min(), std::numeric_limits<double>::min()},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::denorm_min()},
        {-0.0f, -0.0},
        {16777216.0f, 9007199254740993.0},
        {1e-7f, 123456789012345680.0},
    };
    // A fixed seed gives the same samples on each run, so a failure can be repeated.
    std::mt19937_64 random(20240301);
    // Random bit patterns reach the whole exponent range, unlike evenly spread values. NaN and
    // infinity are dropped because they are written as null and could not come back.
    while (samples.size() < 20000) {
        const auto bits = random();
        // bit_cast needs equal sizes, so the float takes the low 32 bits and the double all 64.
        const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const auto twice = std::bit_cast<double>(bits);
        if (std::isfinite(single) && std::isfinite(twice)) samples.push_back({single, twice});
    }
    for (const Numbers& sample : samples) {
        const std::string text = WriteCompact(sample);
        const Numbers back = ReadObject<Numbers>(text, "Param/Numbers");
        // Comparing bits catches a lost sign on zero. ASSERT stops at the first bad sample instead
        // of reporting thousands.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.single), std::bit_cast<std::uint32_t>(sample.single)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.twice), std::bit_cast<std::uint64_t>(sample.twice)) << text;
    }
}

}  // namespace
