/*
 * Feeds script text to the parser and checks the two things that come back, the commands and the
 * error strings. Bad lines are tried one at a time between two good ones, so each case covers the
 * exact message and the parser's going on past it. A longer script then checks which fields a good
 * line fills. Both tests parse through one helper that fixes the source name and the single extra
 * verb, which lets messages be compared whole.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/ScriptParser.h"

namespace {

using engine::ScriptCommand;
using engine::ScriptParser;
using Verb = ScriptCommand::Verb;

// The predicate accepts only `ad` as a verb beyond the built-in ones, so `ad nofill` parses while
// `jump 3` is an unknown command. "walk.script" is the name that opens each message.
std::vector<ScriptCommand> Parse(const std::string& text, std::vector<std::string>& errors) {
    return ScriptParser::Parse(text, "walk.script", [](const std::string& verb) { return verb == "ad"; }, errors);
}

struct BadLine {
    const char* name;
    const char* line;
    const char* error;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BadLine. It makes a failing case print its script line rather than the raw bytes of three
// pointers.
void PrintTo(const BadLine& bad, std::ostream* os) { *os << '"' << bad.line << '"'; }

class ScriptParserBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLineTest, IsLeftOutWithOneLineSayingWhatIsWrong) {
    std::vector<std::string> errors;
    const auto commands = Parse(std::string("wait 1\n") + GetParam().line + "\nquit\n", errors);
    // ASSERT rather than EXPECT, because the next check indexes errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string("walk.script:2: ") + GetParam().error);
    ASSERT_EQ(commands.size(), 2u) << "the lines around it still run";
    EXPECT_EQ(commands[1].line, 3);
}

// One line gives one error, for its first bad argument: in `drag 1e308 1e308 2` both numbers are
// too large, yet only DX is named. A frame count past the integer range shares the message for -1,
// while a float past its range (about 3.4e38, so 1e39 fails) has its own. The lambda at the end
// turns `name` into the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserBadLineTest,
    ::testing::Values(BadLine{"ClickWithoutName", "click", "click needs an object name"},
                      BadLine{"HoverWithTwoNames", "hover A B", "hover takes only an object name"},
                      BadLine{"UnhoverWithoutName", "unhover", "unhover needs an object name"},
                      BadLine{"LookWithTwoNames", "look A B", "look takes only an object name"},
                      BadLine{"KeyWithoutName", "key", "key needs a key name"},
                      BadLine{"WaitWithoutCount", "wait", "wait needs a frame count"},
                      BadLine{"WaitNegative", "wait -1", "wait needs a frame count of 0 or more, not \"-1\""},
                      BadLine{"WaitFraction", "wait 1.5", "wait needs a frame count of 0 or more, not \"1.5\""},
                      BadLine{"WaitPastRange", "wait 99999999999999999999",
                              "wait needs a frame count of 0 or more, not \"99999999999999999999\""},
                      BadLine{"KeyNobodyCanPress", "key Bogus",
                              "no key is named \"Bogus\"; keys go by names such as A, 7, F1, Space, Return, Escape, "
                              "Left (the README lists them)"},
                      BadLine{"KeyInOtherLetterCase", "key escape",
                              "no key is named \"escape\"; keys go by names such as A, 7, F1, Space, Return, Escape, "
                              "Left (the README lists them)"},
                      BadLine{"KeyOfTwoWords", "key Left Shift", "key takes only a key name"},
                      BadLine{"WheelNan", "wheel nan", "wheel needs a finite number for X, not \"nan\""},
                      BadLine{"WheelInfinite", "wheel -inf", "wheel needs a finite number for X, not \"-inf\""},
                      BadLine{"WheelPastFloat", "wheel 1e39", "wheel needs a number in the float range for X; \"1e39\" is out of range"},
                      BadLine{"WheelNotANumber", "wheel 1x", "wheel needs a finite number for X, not \"1x\""},
                      BadLine{"WheelWithoutNumber", "wheel", "wheel needs a number"},
                      BadLine{"DragNanX", "drag nan 0 3", "drag needs a finite number for DX, not \"nan\""},
                      BadLine{"DragInfiniteY", "drag 0 INF 3", "drag needs a finite number for DY, not \"INF\""},
                      BadLine{"DragPastFloat", "drag 1e308 1e308 2",
                              "drag needs a number in the float range for DX; \"1e308\" is out of range"},
                      BadLine{"DragPastFloatY", "drag 0 -1e39 2",
                              "drag needs a number in the float range for DY; \"-1e39\" is out of range"},
                      BadLine{"DragShort", "drag 1 2", "drag needs DX DY and a frame count"},
                      BadLine{"DragNoFrames", "drag 1 2 0", "drag needs a frame count of 1 or more, not \"0\""},
                      BadLine{"QuitWithWord", "quit now", "quit takes no arguments"},
                      BadLine{"UnknownVerb", "jump 3", "unknown command \"jump\""}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(ScriptParserTest, GoodLinesBecomeCommandsWithTheirNumbersAndLineNumbers) {
    std::vector<std::string> errors;
    const auto commands =
        Parse("# a walk\r\nwait 30  # settle\r\n\nclick MapButton\r\ndrag -0.5 1e-3 4\nwheel 0.25\nkey Escape\nad nofill\nquit\n",
              errors);
    // The streamed part is evaluated only when the check fails, so errors[0] is not read from an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors[0];
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].verb, Verb::Wait);
    EXPECT_EQ(commands[0].frames, 30);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].verb, Verb::Click);
    EXPECT_EQ(commands[1].name, "MapButton");
    EXPECT_EQ(commands[2].verb, Verb::Drag);
    EXPECT_FLOAT_EQ(commands[2].x, -0.5f);
    EXPECT_FLOAT_EQ(commands[2].y, 1e-3f);
    EXPECT_EQ(commands[2].frames, 4);
    EXPECT_FLOAT_EQ(commands[3].x, 0.25f);
    EXPECT_EQ(commands[4].name, "Escape");
    // An extra verb keeps its own word in `name` and the words after it in `args`, whereas `click`
    // and `key` put their argument in `name`.
    EXPECT_EQ(commands[5].verb, Verb::Extra);
    EXPECT_EQ(commands[5].name, "ad");
    EXPECT_EQ(commands[5].args, std::vector<std::string>{"nofill"});
    EXPECT_EQ(commands[6].verb, Verb::Quit);
    EXPECT_EQ(commands[6].line, 9);
}

}  // namespace
