/*
 * Starts the game with one faulty flag setting per case and checks how it gives up. A table of
 * BadFlag values feeds a single parameterised test, which compares the exit code, the first line
 * on standard error, the empty standard output and the untouched scratch folder. Covering another
 * bad flag means adding a row to the table at the end; the test body stays as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using qhtest::GameRun;

// One row of the table. name becomes the end of the test's name, so it must be unique and made of
// characters GoogleTest accepts there; flags follows --headless on the command line; message must
// match to the letter.
struct BadFlag {
    const char* name;
    const char* flags;
    const char* message;  // the first line on standard error
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadFlag's namespace;
// without it a failing case would print the struct as raw bytes.
void PrintTo(const BadFlag& bad, std::ostream* os) { *os << bad.flags; }

class BadFlagE2ETest : public ::testing::TestWithParam<BadFlag> {
protected:
    qhtest::ScratchDir scratch{"qh-flags-e2e-"};
};

// A bad flag is refused at once with exit code 2 and a message that says what is wrong, before a
// window opens or the settings are touched.
TEST_P(BadFlagE2ETest, IsRefusedBeforeAnythingIsTouched) {
    const GameRun run = qhtest::RunGameWithFlagsOnly(std::string("--headless ") + GetParam().flags, scratch.path());
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    // The position of the first newline is also the length of the first line, so substr drops the
    // newline and whatever follows it.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().message) << run.err;
    // A message without a newline fails here too, because find then gives npos, far above 200.
    EXPECT_LT(run.err.find('\n'), 200u) << "the message stays short";
    EXPECT_EQ(run.out, "") << "nothing started";
    EXPECT_TRUE(fs::is_empty(scratch.path())) << "no data folder made";
}

// The frame counts probe the limits: -1 and 2147483648 each miss the range by one, and the
// twenty-digit number, too large for 64 bits, must still be reported as out of range rather than
// as no number.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadFlagE2ETest,
    ::testing::Values(BadFlag{"FramesNotANumber", "--frames abc", "--frames: \"abc\" is not a whole number"},
                      BadFlag{"FramesFraction", "--frames 1.5", "--frames: \"1.5\" is not a whole number"},
                      BadFlag{"FramesNegative", "--frames -1", "--frames: -1 is out of range: give 0 to 2147483647 frames"},
                      BadFlag{"FramesPastLongLong", "--frames 99999999999999999999",
                              "--frames: 99999999999999999999 is out of range: give 0 to 2147483647 frames"},
                      BadFlag{"FramesPastRange", "--frames 2147483648",
                              "--frames: 2147483648 is out of range: give 0 to 2147483647 frames"},
                      BadFlag{"UnknownScene", "--frames 1 --scene Quenhollow_Nowhere",
                              "--scene: no scene is named \"Quenhollow_Nowhere\"; the scenes are Quenhollow_Clear, "
                              "Quenhollow_Stage01, Quenhollow_Title"},
                      BadFlag{"EmptyDataDir", "--frames 1 --data-dir ''", "--data-dir: needs a folder, not an empty name"},
                      BadFlag{"WindowOneNumber", "--frames 1 --window 1280",
                              "--window: \"1280\" is not a size: give WIDTHxHEIGHT in pixels, each 1 to 16384, for "
                              "example 1280x720"},
                      BadFlag{"WindowNoHeight", "--frames 1 --window 1280x",
                              "--window: \"1280x\" is not a size: give WIDTHxHEIGHT in pixels, each 1 to 16384, for "
                              "example 1280x720"},
                      BadFlag{"WindowZeroWide", "--frames 1 --window 0x720",
                              "--window: \"0x720\" is not a size: give WIDTHxHEIGHT in pixels, each 1 to 16384, for "
                              "example 1280x720"},
                      BadFlag{"WindowThreeNumbers", "--frames 1 --window 1280x720x2",
                              "--window: \"1280x720x2\" is not a size: give WIDTHxHEIGHT in pixels, each 1 to 16384, "
                              "for example 1280x720"},
                      BadFlag{"WindowTooTall", "--frames 1 --window 800x20000",
                              "--window: \"800x20000\" is not a size: give WIDTHxHEIGHT in pixels, each 1 to 16384, "
                              "for example 1280x720"},
                      BadFlag{"WindowFraction", "--frames 1 --window 1280.5x720",
                              "--window: \"1280.5x720\" is not a size: give WIDTHxHEIGHT in pixels, each 1 to 16384, "
                              "for example 1280x720"}),
    [](const ::testing::TestParamInfo<BadFlag>& info) { return std::string(info.param.name); });

}  // namespace
