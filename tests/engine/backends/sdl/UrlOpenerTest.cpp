#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "engine/backends/sdl/UrlOpener.h"
#include "engine/core/Debug.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::sdl::UrlOpener;

// A runtime takes the opener's log lines (TestWorld::log).
class UrlOpenerTest : public qhtest::TestWorld {
protected:
    // Waits (briefly) for the started programs to end and be collected.
    static void Settle(UrlOpener& opener) {
        for (int i = 0; i < 500 && opener.running() > 0; ++i) {
            opener.ReapFinished();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

TEST_F(UrlOpenerTest, AProgramThatCannotBeStartedIsLoggedWithTheAddress) {
    UrlOpener opener("quenhollow-no-such-program");
    opener.Open("https://example.com/privacy");
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_TRUE(log.Contains("Cannot open https://example.com/privacy: quenhollow-no-such-program could not be started"));
}

TEST_F(UrlOpenerTest, AProgramThatFailsIsLoggedOnceItEnds) {
    UrlOpener opener("false");
    opener.Open("https://example.com/a");
    Settle(opener);
    EXPECT_TRUE(log.Contains("Cannot open https://example.com/a: false ended with status 1"));
}

TEST_F(UrlOpenerTest, TheAddressIsOneArgumentNeverAShellCommand) {
    // Through a shell this would run `touch`; started directly it is only an argument.
    const std::string marker = ::testing::TempDir() + "qh-url-opener-marker";
    std::remove(marker.c_str());
    UrlOpener opener("true");
    opener.Open("https://example.com/?q=1;touch " + marker);
    Settle(opener);
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_EQ(log.entries.size(), 0u);
    EXPECT_FALSE(std::ifstream(marker).good());
}

}  // namespace
