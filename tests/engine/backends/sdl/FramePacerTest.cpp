#include "engine/backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::FramePacer;

TEST(FramePacer, AFrameThatEndedEarlySleepsTheRestOfTheDisplaysFrameAndOneThatTookMostOfItDoesNot) {
    struct Case {
        int refreshRate;
        double elapsed;
        double rest;
    };
    const double at60 = 1.0 / 60.0, at144 = 1.0 / 144.0;
    for (const Case& c : {
             Case{60, 0.002, at60 - 0.002},            // a virtual screen's swap returned at once
             Case{0, 0.002, at60 - 0.002},             // a display that does not say its rate: 60 Hz
             Case{-1, 0.002, at60 - 0.002},
             Case{144, 0.002, at144 - 0.002},
             Case{60, 0.89 * at60, 0.11 * at60},       // just under 90 %: still rests
             Case{60, 0.9 * at60, 0.0},                // the swap waited for the display
             Case{60, at60, 0.0},
             Case{60, 0.05, 0.0},                      // a slow frame is not slowed further
             Case{144, 0.95 * at144, 0.0},
             Case{60, -0.001, 0.0},                    // a clock that went back never sleeps
         }) {
        FramePacer pacer;
        pacer.SetRefreshRate(c.refreshRate);
        EXPECT_NEAR(pacer.RestAfter(c.elapsed), c.rest, 1e-9) << c.refreshRate << " Hz, " << c.elapsed << " s";
    }
}

}  // namespace
