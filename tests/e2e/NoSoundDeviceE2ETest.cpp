// The game in a window on a machine without a sound device: it plays silently, and the sound
// library's complaints stay off standard error, which carries the engine trace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/VirtualDisplay.h"
#include "tests/support/GameProcess.h"

namespace {

class NoSoundDeviceE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_unique<qhtest::VirtualDisplay>(qhtest::VirtualDisplay::Kind::Offscreen);
        // ALSA with a device that no machine has, so the test means the same everywhere.
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "quenhollow-no-such-device", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("AUDIODEV");
        display.reset();
    }
    std::unique_ptr<qhtest::VirtualDisplay> display;
    qhtest::ScratchDir scratch{"qh-nosound-e2e-"};
};

TEST_F(NoSoundDeviceE2ETest, StandardErrorCarriesOnlyTheTraceAndTheLogSaysTheGameIsSilent) {
    const qhtest::GameRun run = qhtest::RunGame("--frames 5 --trace", scratch.path());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("using SDL's dummy audio driver, so the game is silent"), std::string::npos) << run.out;
    EXPECT_EQ(run.CountErr("trace: scene loaded Quenhollow_Title"), 1) << run.err;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("trace: ", 0), 0u) << line;
}

}  // namespace
