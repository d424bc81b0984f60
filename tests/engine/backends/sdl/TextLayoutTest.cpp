/*
 * Checks how LayOutLines splits text into TextLine byte ranges, using a measure with a fixed
 * character width so that each expected break can be found by counting characters. Lines turns the
 * ranges back into strings for the table of wrapping cases, while tests of widths and range ends
 * call LayOutLines directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/TextLayout.h"
#include "tests/support/TestName.h"

namespace {

using engine::sdl::LayOutLines;
using engine::sdl::TextLine;

// Every character is 10 pixels wide, whatever its byte length.
class FixedMeasure final : public engine::sdl::TextMeasure {
public:
    int Width(std::string_view s) const override {
        int chars = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of あ
        // count once and measure 10 pixels.
        for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
        return chars * 10;
    }
};

std::vector<std::string> Lines(const std::string& text, int width, bool wrap = true) {
    std::vector<TextLine> lines;
    LayOutLines(text, width, wrap, FixedMeasure(), lines);
    std::vector<std::string> out;
    // The ranges are byte offsets into text with end exclusive, so a blank line has begin equal to
    // end and gives an empty string.
    for (const TextLine& l : lines) out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

struct Case {
    const char* what;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

class TextLayoutCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextLayoutCases, BreaksAsAReaderExpects) {
    const Case& c = GetParam();
    EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

// A line exactly as wide as the limit still fits: "heavy door" is 10 characters, 100 pixels. In
// the mixed cases "Exit 出" needs 60, so it stays whole at 60 and falls back to the space at 50.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, TextLayoutCases,
    ::testing::Values(
        Case{"fits on one line", "Open the door", 200, {"Open the door"}},
        Case{"English breaks between words, never inside one", "Open the heavy door", 100, {"Open the", "heavy door"}},
        Case{"spaces at a break are dropped", "one   two", 40, {"one", "two"}},
        Case{"a word wider than the line is cut between characters", "Ventilation", 40, {"Vent", "ilat", "ion"}},
        Case{"Japanese breaks at any character", "扉の鍵を探してください", 40, {"扉の鍵を", "探してく", "ださい"}},
        Case{"English before Japanese breaks at the space", "Exit 出口です", 50, {"Exit", "出口です"}},
        Case{"a Japanese character may end a line that began in English", "Exit 出口です", 60, {"Exit 出", "口です"}},
        Case{"newlines always break, blank lines stay", "A\n\nB", 100, {"A", "", "B"}},
        Case{"empty text is one empty line", "", 100, {""}}),
    [](const ::testing::TestParamInfo<Case>& info) { return qhtest::TestName(info.param.what); });

TEST(TextLayout, WithoutWrapOnlyNewlinesBreak) {
    // The first line measures 190 pixels against a width of 30, which must have no effect when
    // wrap is off.
    EXPECT_EQ(Lines("Open the heavy door\nnow", 30, false), (std::vector<std::string>{"Open the heavy door", "now"}));
}

TEST(TextLayout, LineWidthsAreMeasuredWithoutTrailingSpaces) {
    std::vector<TextLine> lines;
    LayOutLines("ab cd", 30, true, FixedMeasure(), lines);
    ASSERT_EQ(lines.size(), 2u);
    // With its space "ab " would measure 30 and still fit, so 20 shows that the space is left out
    // of the width.
    EXPECT_EQ(lines[0].width, 20);
    EXPECT_EQ(lines[1].width, 20);
}

TEST(TextLayout, KanaAndIdeographsAreCjkButLatinAndDashesAreNot) {
    EXPECT_TRUE(engine::sdl::IsCjk(U'あ'));
    EXPECT_TRUE(engine::sdl::IsCjk(U'カ'));
    EXPECT_TRUE(engine::sdl::IsCjk(U'出'));
    EXPECT_TRUE(engine::sdl::IsCjk(U'。'));
    EXPECT_TRUE(engine::sdl::IsCjk(U'１'));  // full-width digit
    EXPECT_FALSE(engine::sdl::IsCjk(U'A'));
    EXPECT_FALSE(engine::sdl::IsCjk(U'—'));
}

TEST(TextLayout, BrokenUtf8StillLaysOutWithoutReadingPastTheEnd) {
    // E3 announces three bytes but only one follows. The last line must still end at byte 4,
    // neither losing the broken tail nor running past it.
    const std::string text = "ab\xE3\x81";  // a truncated three-byte character
    std::vector<TextLine> lines;
    LayOutLines(text, 25, true, FixedMeasure(), lines);
    // Stops the test here if there are no lines, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().end, text.size());
}

}  // namespace
