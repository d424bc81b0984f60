#include <gtest/gtest.h>

#include <string>

#include "engine/core/OutsideText.h"

namespace {

using engine::OutsideText;

const std::string kFffd = "\xEF\xBF\xBD";
const std::string kEllipsis = "\xE2\x80\xA6";

TEST(OutsideTextTest, ShortValidTextIsQuotedWhole) {
    EXPECT_EQ(OutsideText::Quote("Bogus"), "\"Bogus\"");
    EXPECT_EQ(OutsideText::Quote(""), "\"\"");
    EXPECT_EQ(OutsideText::Excerpt("言語設定"), "言語設定");
}

TEST(OutsideTextTest, BadBytesAndControlCharactersBecomeReplacementCharacters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"a\xFF" "b", "a" + kFffd + "b"},
        {"\xC3", kFffd},                             // cut short
        {"\xC0\xAF", kFffd + kFffd},                 // overlong
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},     // a surrogate
        {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // past U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},    // a four-byte character is fine
        {"line\nbreak\t\x7F", "line" + kFffd + "break" + kFffd + kFffd},
    };
    for (const Case& c : cases) EXPECT_EQ(OutsideText::Excerpt(c.in), c.out) << c.in;
}

TEST(OutsideTextTest, LongTextIsCutAtACharacterBoundaryWithinTheLimitAndCountsTheRest) {
    EXPECT_EQ(OutsideText::Excerpt(std::string(200, 'x')), std::string(200, 'x'));
    EXPECT_EQ(OutsideText::Quote(std::string(1'000'000, 'x')),
              "\"" + std::string(200, 'x') + "\"" + kEllipsis + " (999800 more bytes)");

    // 66 three-byte characters fill 198 bytes; the 67th would pass 200, so it is left out whole.
    std::string japanese;
    for (int i = 0; i < 70; ++i) japanese += "あ";
    std::string kept;
    for (int i = 0; i < 66; ++i) kept += "あ";
    EXPECT_EQ(OutsideText::Excerpt(japanese), kept + kEllipsis + " (12 more bytes)");

    // A bad byte counts as the one byte it is, though it shows as three.
    std::string replaced;
    for (int i = 0; i < 200; ++i) replaced += kFffd;
    EXPECT_EQ(OutsideText::Excerpt(std::string(201, '\xFF')), replaced + kEllipsis + " (1 more bytes)");
}

}  // namespace
