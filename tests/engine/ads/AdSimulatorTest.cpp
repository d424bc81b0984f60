/*
 * Checks the ad simulator alone, without a runtime or frame loop, by giving it times and reading
 * what it raised. Requests carry the time at which they are made, and SyncTo moves the simulator
 * on to a given time. Its callback runs on the simulator's own thread and appends lines to
 * `raised`; the test reads them with Take, after a sync. The times used throughout are 0.5 s to
 * load, 5 s on screen for a rewarded ad and 3 s for an interstitial.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdSimulator.h"

namespace {

using engine::AdEvent;
using engine::AdKind;
using engine::AdOutcome;
using engine::AdSimulator;

// Collects what the simulator raises, on its own thread, as "ID event" lines.
class AdSimulatorTest : public ::testing::Test {
protected:
    // Steps the clock by 1/60 s frames up to `until`, as the frame loop does.
    void RunTo(double until) {
        // The small tolerance absorbs the rounding of many added sixtieths. Without it a sum a
        // hair below `until` would cost one more frame. The clock can still end up to a frame past
        // `until`, so tests go on from `clock`, not from the time they asked for.
        while (clock + 1e-9 < until) {
            clock += 1.0 / 60.0;
            simulator.SyncTo(clock);
        }
    }
    // Moves the lines out, so each call gives only what was raised since the one before. Call it
    // after SyncTo, when the simulator is done writing.
    std::vector<std::string> Take() { return std::move(raised); }

    std::thread::id mainThread = std::this_thread::get_id();
    bool raisedOnMain = false;
    std::vector<std::string> raised;  // written by the simulator under its lock, read after SyncTo
    double clock = 0.0;
    // Declared last so that the fields its callback writes exist before it starts and outlive it:
    // members are destroyed in reverse order.
    AdSimulator simulator{[this](AdSimulator::Raised r) {
        raisedOnMain = raisedOnMain || std::this_thread::get_id() == mainThread;
        raised.push_back(std::to_string(r.adId) + " " + engine::AdEventName(r.event));
    }};
};

TEST_F(AdSimulatorTest, EachOutcomeRaisesItsEventsAtItsTimesOnTheSimulatorsThread) {
    struct Case {
        AdKind kind;
        AdOutcome outcome;
        std::vector<std::string> afterLoad;  // by 0.5 s
        std::vector<std::string> atShow;     // the show, at 1 s
        double endsAfter;                    // seconds on screen
        std::vector<std::string> atEnd;
    };
    const std::vector<Case> cases = {
        {AdKind::Rewarded, AdOutcome::Fill, {"1 loaded"}, {"1 opening"}, 5.0, {"1 reward", "1 closed"}},
        {AdKind::Interstitial, AdOutcome::Fill, {"1 loaded"}, {"1 opening"}, 3.0, {"1 closed"}},
        {AdKind::Rewarded, AdOutcome::CloseEarly, {"1 loaded"}, {"1 opening"}, 1.0, {"1 closed"}},
        {AdKind::Rewarded, AdOutcome::FailShow, {"1 loaded"}, {"1 failed-to-show"}, 0.0, {}},
        {AdKind::Rewarded, AdOutcome::NoFill, {"1 failed-to-load"}, {"1 failed-to-show"}, 0.0, {}},
    };
    for (const Case& c : cases) {
        // A new simulator for each case, so that id 1 and a clock starting at 0 can be used again.
        AdSimulator sim{[this](AdSimulator::Raised r) {
            raisedOnMain = raisedOnMain || std::this_thread::get_id() == mainThread;
            raised.push_back(std::to_string(r.adId) + " " + engine::AdEventName(r.event));
        }};
        // Names the case in a failure message by one number: the outcome in the tens, the kind in
        // the units.
        const int at = static_cast<int>(c.outcome) * 10 + static_cast<int>(c.kind);
        SCOPED_TRACE(at);
        sim.Load(1, c.kind, c.outcome, 0.0);
        // Loading is bracketed: nothing at 0.49 s, the result at 0.5 s.
        sim.SyncTo(0.49);
        EXPECT_TRUE(Take().empty());
        sim.SyncTo(0.5);
        EXPECT_EQ(Take(), c.afterLoad);
        sim.Show(1, 1.0);
        sim.SyncTo(1.0);
        EXPECT_EQ(Take(), c.atShow);
        // A case with 0 here never opened, so there is no time on screen to check. For a filled
        // rewarded ad shown at 1 s, nothing may come by 5.99 s and the end is due at 6 s.
        if (c.endsAfter > 0) {
            sim.SyncTo(1.0 + c.endsAfter - 0.01);
            EXPECT_TRUE(Take().empty());
            sim.SyncTo(1.0 + c.endsAfter);
        }
        // Going far past the end before taking the lines makes any stray later event show up as an
        // extra one.
        sim.SyncTo(20.0);
        EXPECT_EQ(Take(), c.atEnd);
    }
    EXPECT_FALSE(raisedOnMain);
}

TEST_F(AdSimulatorTest, ADestroyedAdRaisesNothingMore) {
    simulator.Load(1, AdKind::Rewarded, AdOutcome::Fill, 0.0);
    // At 0.2 s the ad is still loading, so the event due at 0.5 s must be cancelled.
    simulator.Destroy(1, 0.2);
    RunTo(1.0);
    EXPECT_TRUE(Take().empty());

    simulator.Load(2, AdKind::Rewarded, AdOutcome::Fill, clock);
    RunTo(clock + 0.6);
    simulator.Show(2, clock);
    RunTo(clock + 2.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"2 loaded", "2 opening"}));
    // About 2 s into the 5 s on screen, with the reward and the close both still to come.
    simulator.Destroy(2, clock);
    RunTo(clock + 10.0);
    EXPECT_TRUE(Take().empty());  // no reward, no close
}

// The second ad's 3 s count from its opening, not from its Show call: the first runs from 0.5 to
// 3.5 s, the second from 3.5 to 6.5 s. At the moment they share, the close is raised before the
// opening.
TEST_F(AdSimulatorTest, ASecondShowWaitsUntilTheFirstAdHasLeftTheScreen) {
    simulator.Load(1, AdKind::Interstitial, AdOutcome::Fill, 0.0);
    simulator.Load(2, AdKind::Interstitial, AdOutcome::Fill, 0.0);
    simulator.SyncTo(0.5);
    simulator.Show(1, 0.5);
    simulator.Show(2, 0.5);
    simulator.SyncTo(3.4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"1 loaded", "2 loaded", "1 opening"}));
    simulator.SyncTo(3.5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"1 closed", "2 opening"}));
    simulator.SyncTo(6.5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"2 closed"}));
}

TEST_F(AdSimulatorTest, ClosingAnAdOnScreenEndsItWithoutItsRewardAndLetsTheNextOneShow) {
    simulator.Load(1, AdKind::Rewarded, AdOutcome::Fill, 0.0);
    simulator.Load(2, AdKind::Rewarded, AdOutcome::Fill, 0.0);
    simulator.SyncTo(0.5);
    simulator.Show(1, 0.5);
    simulator.Show(2, 0.5);
    simulator.SyncTo(2.0);
    simulator.Close(1, 2.0);
    // The clock has not moved since the last sync, but the close has to be handled before Take
    // reads the lines.
    simulator.SyncTo(2.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"1 loaded", "2 loaded", "1 opening", "1 closed", "2 opening"}));
    // The second ad opened at 2 s when the first was closed, so its full 5 s end at 7 s.
    simulator.SyncTo(7.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"2 reward", "2 closed"}));
}

TEST_F(AdSimulatorTest, ManyFramesOfLoadsAndShowsStayInStepWithTheClock) {
    // Many small syncs, as a long headless run makes; what is raised depends on the clock alone.
    for (int32_t id = 1; id <= 20; ++id) {
        simulator.Load(id, AdKind::Interstitial, id % 3 == 0 ? AdOutcome::NoFill : AdOutcome::Fill, clock);
        // Each round lasts at least 0.6 + 3.1 s, more than the 0.5 s load and 3 s on screen, so no
        // ad is still up when the next begins.
        RunTo(clock + 0.6);
        simulator.Show(id, clock);
        RunTo(clock + 3.1);
    }
    const std::vector<std::string> lines = Take();
    int closed = 0, failedToLoad = 0;
    for (const auto& line : lines) {
        closed += line.ends_with(" closed");
        failedToLoad += line.ends_with(" failed-to-load");
    }
    // Of the ids 1 to 20, six divide by 3 (3, 6, 9, 12, 15, 18) and get no fill; the other 14 open
    // and close.
    EXPECT_EQ(closed, 14);
    EXPECT_EQ(failedToLoad, 6);
}

}  // namespace
