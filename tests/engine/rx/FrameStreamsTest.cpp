/*
 * Drives Interval and EveryUpdate through simulated frames and checks when their values reach
 * subscribers. The fixture builds a scene with one object carrying a Zoom component, which the
 * EveryUpdate tests use as the owner of the stream. Tests advance time with Step and compare what
 * the callbacks wrote into captured locals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Time.h"
#include "engine/rx/EveryUpdate.h"
#include "engine/rx/Interval.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Time;
using engine::Unit;

class Zoom : public engine::Component {};

class RxFrameStreamsTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([this] {
            host = engine::GameObject::Create("Camera");
            zoom = host->AddComponent<Zoom>();
        });
    }
    engine::GameObject* host = nullptr;
    Zoom* zoom = nullptr;
};

TEST_F(RxFrameStreamsTest, TheFirstIntervalTickComesOnePeriodAfterSubscribingInUnscaledTime) {
    Step(7);  // subscribe in the middle of the run, not at zero
    Time::timeScale = 0.0f;  // the game is paused; the timer is not
    std::vector<int64_t> ticks;
    std::vector<int64_t> frames;
    const int64_t subscribedAt = Time::frameCount;
    // At 1/60 s per frame, 500 ms is 30 frames, so the ticks fall on frames 30 and 60 counted from
    // the subscription, not from the start of the run.
    auto sub = engine::Interval(500).Subscribe([&](const int64_t& n) {
        ticks.push_back(n);
        frames.push_back(Time::frameCount - subscribedAt);
    });
    Step(29);
    EXPECT_TRUE(ticks.empty());
    Step(1);
    EXPECT_EQ(ticks, std::vector<int64_t>{0});
    Step(30);
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(frames, (std::vector<int64_t>{30, 60}));
    sub.Dispose();
    Step(60);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(RxFrameStreamsTest, ALongFrameRaisesEveryPeriodItCovered) {
    std::vector<int64_t> ticks;
    auto sub = engine::Interval(100).Subscribe([&](const int64_t& n) { ticks.push_back(n); });
    // One frame of 350 ms covers the due times 100, 200 and 300, so three values arrive together;
    // the 50 ms left over raise nothing.
    runtime->Step(0.35f);
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_THROW(engine::Interval(0), std::invalid_argument);
}

TEST_F(RxFrameStreamsTest, EveryUpdateRaisesOncePerFrameAndCompletesWithTheObject) {
    int frames = 0;
    bool completed = false;
    // No handle is kept: AddTo ties the subscription to the component. The empty braces skip the
    // error handler to reach the completion one.
    engine::EveryUpdate(zoom).Subscribe([&](Unit) { ++frames; }, {}, [&] { completed = true; }).AddTo(zoom);
    Step(3);
    EXPECT_EQ(frames, 3);
    engine::Object::Destroy(host);
    Step();  // still raised in the update phase, then the object goes at the end of the frame
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(completed);
    Step(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(RxFrameStreamsTest, EveryUpdateChainsFilterTheFrames) {
    float wheel = 0.0f;
    int zoomSteps = 0;
    // wheel is read anew in each frame: two frames at 0 and one at 0.01 are filtered out, two at
    // 0.1 pass, hence 2.
    auto sub = engine::EveryUpdate(zoom)
                   .Select([&](Unit) { return wheel; })
                   .Where([](const float& x) { return x > 0.01f || x < -0.01f; })
                   .Subscribe([&](const float&) { ++zoomSteps; });
    Step(2);
    wheel = 0.1f;
    Step(2);
    wheel = 0.01f;  // equal to the tolerance: ignored
    Step();
    EXPECT_EQ(zoomSteps, 2);
}

TEST_F(RxFrameStreamsTest, AFailingSubscriberIsLoggedAndTheFrameGoesOn) {
    int other = 0;
    auto bad = engine::EveryUpdate(zoom).Subscribe([](Unit) { throw std::runtime_error("zoom failed"); });
    auto good = engine::EveryUpdate(zoom).Subscribe([&](Unit) { ++other; });
    Step(2);
    EXPECT_EQ(other, 2);
    // Two frames, two entries: the subscriber stays subscribed after its first throw and fails
    // again.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 2);
    EXPECT_TRUE(log.Contains("zoom failed"));
}

TEST_F(RxFrameStreamsTest, DisposingAnEveryUpdateSubscriptionInsideItsOwnCallbackIsSafe) {
    int frames = 0;
    // Declared first so that the callback can capture its own handle; the assignment is finished
    // before Step raises the first value.
    engine::Disposable sub;
    sub = engine::EveryUpdate(zoom).Subscribe([&](Unit) {
        ++frames;
        sub.Dispose();
    });
    Step(3);
    EXPECT_EQ(frames, 1);
}

}  // namespace
