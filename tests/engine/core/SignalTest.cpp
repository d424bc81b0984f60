/*
 * Pins down how Signal keeps its connections: Connect hands back a key, Raise calls the callbacks
 * in the order connected, and Disconnect takes the key. The harder cases change the connections or
 * throw in the middle of a Raise; a later Raise or empty() then shows whether the signal's state
 * survived.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace {

using engine::Signal;

TEST(SignalTest, EveryConnectedCallbackGetsTheArgumentsInTheOrderConnectedUntilItIsDisconnected) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> calls;
    const auto first = signal.Connect([&](int n, const std::string& s) { calls.push_back("first " + std::to_string(n) + s); });
    signal.Connect([&](int n, const std::string& s) { calls.push_back("second " + std::to_string(n) + s); });
    signal.Raise(1, "a");
    signal.Disconnect(first);
    signal.Disconnect(999);  // no such key: nothing happens
    signal.Raise(2, "b");
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1a", "second 1a", "second 2b"}));
}

TEST(SignalTest, ACallbackMayChangeTheConnectionsWhileTheSignalIsRaised) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared before the callbacks because the first one captures both by reference; later gets
    // its value after that callback is connected but before Raise runs it.
    Signal<>::Key self = 0, later = 0;
    self = signal.Connect([&] {
        calls.push_back("self");
        signal.Disconnect(self);  // ends its own connection while it runs
        signal.Disconnect(later);  // and one further down the list
        signal.Connect([&] { calls.push_back("added"); });  // waits for the next raise
    });
    later = signal.Connect([&] { calls.push_back("later"); });
    signal.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    signal.Raise();
    // The first callback ran once, so there is a single "added"; had its own connection survived,
    // "self" would be logged a second time.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(SignalTest, ASignalIsEmptyWhenEveryConnectionHasGone) {
    Signal<> signal;
    EXPECT_TRUE(signal.empty());
    const auto key = signal.Connect([] {});
    EXPECT_FALSE(signal.empty());
    signal.Disconnect(key);
    EXPECT_TRUE(signal.empty());
}

TEST(SignalTest, AFailingCallbackLeavesTheSignalWorking) {
    Signal<> signal;
    int calls = 0;
    bool fail = true;
    const auto failing = signal.Connect([&] {
        if (fail) throw std::runtime_error("broken");
    });
    const auto counting = signal.Connect([&] { ++calls; });
    // The exception passes out through Raise and the second callback is not reached: calls is
    // still 0 here, which is why one more raise brings it to exactly 1.
    EXPECT_THROW(signal.Raise(), std::runtime_error);
    fail = false;
    signal.Disconnect(failing);
    signal.Raise();
    EXPECT_EQ(calls, 1);
    signal.Disconnect(counting);
    // Disconnecting after the throw must really remove both entries, not leave them waiting for a
    // raise that has already ended.
    EXPECT_TRUE(signal.empty());
}

}  // namespace
