/*
 * Feeds oversized and malformed text to the settings, table, room and script readers and checks
 * the error line each one produces. The readers report in different ways, some by throwing and the
 * script parser by filling a list, so each case wraps its call in a function and the loop reduces
 * both to one message. That message must exist, stay short, be clean UTF-8 on a single line and
 * contain the expected part.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/ScriptParser.h"
#include "engine/json/JsonReader.h"
#include "game/content/stage/Room.h"
#include "game/content/stage/RoomError.h"
#include "game/data/LetterMaster.h"
#include "game/data/UserDataManager.h"

namespace {

using namespace Quenhollow::content::stage;

// With a quote limit of 200 bytes, this text leaves 1,000,000 - 200 = 999,800 bytes unquoted, the
// number one case below expects.
const std::string kMegabyte(1'000'000, 'x');
const std::string kFffd = "\xEF\xBF\xBD";

std::string RoomWith(const std::string& objects) {
    return R"({"marker": {"position": [14, 0, 0], "yaw": 90}, "objects": [)" + objects + "]}";
}

// An empty result means the room was accepted, which the loop treats as a failure. The checks
// carry no records, since these texts fail before a record matters.
std::string ReadRoomError(const std::string& text) {
    RoomChecks checks;
    checks.touchDistance = 5.0f;
    ReadRoom(text, "Stage/No02.json", Spot::No02, checks);
    return "";
}

std::string ScriptError(const std::string& line) {
    std::vector<std::string> errors;
    engine::ScriptParser::Parse(line, "walk.script", nullptr, errors);
    // The parser collects errors instead of throwing, and the first one is enough here.
    return errors.empty() ? "" : errors[0];
}

// One line of the log: every character valid UTF-8, no control character to break it in two.
bool IsOneCleanLine(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the character. A stray continuation byte such as 0x80
        // fits no pattern and gives 0, which is refused.
        size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // 0xC0 and 0xC1 could only start overlong forms, and lead bytes above 0xF4 lie past
        // U+10FFFF. The length test also refuses a character cut off by the end of the text and
        // keeps the loop below inside the string.
        if (length == 0 || c == 0xC0 || c == 0xC1 || c > 0xF4 || i + length > text.size()) return false;
        if (length == 1 && (c < 0x20 || c == 0x7F)) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

struct Case {
    const char* name;
    std::function<std::string()> fail;  // throws, or gives the error line
    std::string shows;                  // a part of the message
};

// Files and scripts come from outside: an error line quotes at most 200 bytes of them, whole
// characters only, with what is no valid text shown as U+FFFD.
TEST(OutsideTextInErrorsTest, EveryReaderQuotesABoundedCleanExcerpt) {
    // In the raw strings "\n" is a JSON escape, so the name holds a real line break only after
    // reading. In the script case 0xC3 opens a two-byte character that "(" cannot finish, so one
    // U+FFFD replaces it and the bracket survives.
    const Case cases[] = {
        {"SettingsStringCutByAControlCharacter",
         [] { Quenhollow::UserDataManager::ParseSettings("{\"PrivacyAcceptDate\":\"" + kMegabyte + "\x01\"}", "ConfigUser.json"); return std::string(); },
         "\xE2\x80\xA6 ("},
        {"SettingsStringWithABadByte",
         [] { Quenhollow::UserDataManager::ParseSettings("{\"PrivacyAcceptDate\":\"ab\xFF\"}", "ConfigUser.json"); return std::string(); },
         "ab" + kFffd},
        {"TableStringCutShort",
         [] { engine::json::ReadArray<Quenhollow::LetterMaster>("[{\"Title\":[\"" + kMegabyte + "\x02", "Json/LetterMaster"); return std::string(); },
         "more bytes)"},
        {"RoomUnknownKey",
         [] { return ReadRoomError(RoomWith(R"({"name": "Bench", "look": "table", "position": [0, 0, 2], ")" + kMegabyte + R"(": 1})")); },
         "unknown key \"xxxx"},
        {"RoomLookName",
         [] { return ReadRoomError(RoomWith(R"({"name": "Bench", "look": ")" + kMegabyte + R"(", "position": [0, 0, 2]})")); },
         "\"\xE2\x80\xA6 (999800 more bytes)"},
        {"RoomNamesWithALineBreak",
         [] { return ReadRoomError(RoomWith(R"({"name": "a\nb", "look": "table", "position": [0, 0, 2]},
                                               {"name": "a\nb", "look": "table", "position": [0, 0, 3]})")); },
         "\"a" + kFffd + "b\""},
        {"ScriptUnknownCommand", [] { return ScriptError(kMegabyte + " 3"); }, "unknown command \"xxx"},
        {"ScriptKeyWithABadByte", [] { return ScriptError("key \xC3("); }, "no key is named \"" + kFffd + "(\""},
    };
    for (const Case& c : cases) {
        std::string message;
        try {
            message = c.fail();
        } catch (const std::exception& e) {
            message = e.what();
        }
        ASSERT_FALSE(message.empty()) << c.name << ": nothing was refused";
        // Leaves space for the file name, the position and the fixed wording around a quote of 200
        // bytes.
        EXPECT_LT(message.size(), 1000u) << c.name;
        EXPECT_TRUE(IsOneCleanLine(message)) << c.name << ": " << message;
        EXPECT_NE(message.find(c.shows), std::string::npos) << c.name << ": " << message;
    }
}

}  // namespace
