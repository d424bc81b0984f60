/*
 * Runs tweens against local variables and checks what their setters have written after a known
 * number of frames. Tween::To takes a getter, a setter, an end value and a duration, and the
 * world's steps then advance it by scaled time. A tween can end by reaching its time, by Kill, by
 * the loss of its linked object or by a setter that throws. ToTask() turns that ending into a task
 * that either completes or throws OperationCanceledException.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Task;
using engine::Time;
using engine::Tween;
using engine::Vector3;

class TweenTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] {});
    }
    // The lambdas keep the pointer and not the value, so the float has to live as long as frames
    // can still run the tween.
    Tween FloatTween(float* value, float end, float duration) {
        return Tween::To([value] { return *value; }, [value](float v) { *value = v; }, end, duration);
    }
};

void ExpectColor(const Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-4f);
    EXPECT_NEAR(c.g, g, 1e-4f);
    EXPECT_NEAR(c.b, b, 1e-4f);
    EXPECT_NEAR(c.a, a, 1e-4f);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadOverScaledTimeAndTheEndIsExact) {
    float volume = 0.3f;
    Tween fade = FloatTween(&volume, 0.7f, 1.0f);
    EXPECT_FLOAT_EQ(volume, 0.3f);  // nothing moves inside the call
    StepSeconds(0.5f);
    // OutQuad at half time has covered 0.75 of the way: 0.3 + 0.4 * 0.75 = 0.6.
    EXPECT_NEAR(volume, 0.3f + 0.4f * 0.75f, 1e-4f);
    EXPECT_TRUE(fade.IsActive());
    StepSeconds(0.5f);
    // Compared exactly, because the last write must be the end value itself and not an
    // interpolation that rounds close to it.
    EXPECT_EQ(volume, 0.7f);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, TheStartValueIsReadAtTheCall) {
    float x = 0.0f;
    Tween t = FloatTween(&x, 1.0f, 1.0f).SetEase(Ease::Linear);
    x = 100.0f;  // a write after the call does not move the start
    StepSeconds(0.5f);
    // Halfway from 0 to 1. Had the start been read in the first frame, after the write of 100,
    // this would be 50.5.
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, AZeroDurationWritesTheEndInsideTheCallAndIsAlreadyComplete) {
    float volume = 1.0f;
    Tween now = FloatTween(&volume, 0.25f, 0.0f);
    // No step has run, so the value was written before To() returned.
    EXPECT_EQ(volume, 0.25f);
    EXPECT_FALSE(now.IsActive());
    // Asking for the task after the tween is over must still give one that is complete, or an
    // await on it would hang.
    Task<> done = now.ToTask();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_NO_THROW(done.Result());
}

TEST_F(TweenTest, TimeScaleZeroHoldsATweenAndTwoDoublesItsSpeed) {
    float a = 0.0f, b = 0.0f;
    Tween slow = FloatTween(&a, 1.0f, 1.0f).SetEase(Ease::Linear);
    Time::timeScale = 0.0f;
    Step(30);
    EXPECT_EQ(a, 0.0f);
    Time::timeScale = 2.0f;
    Tween fast = FloatTween(&b, 1.0f, 1.0f).SetEase(Ease::Linear);
    // 15 frames at double speed are 0.5 s of scaled time. The first tween gained nothing from its
    // 30 frames at scale 0, so both stand at the same half.
    Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Time::timeScale = 1.0f;
}

TEST_F(TweenTest, AYoyoLoopGoesThereAndBackOncePerTwoDurations) {
    // The outline pulse: green to yellow in 0.5 s, back in 0.5 s, for ever.
    Color outline(0, 1, 0, 1);
    Tween pulse = Tween::To([&outline] { return outline; }, [&outline](Color c) { outline = c; }, Color(1, 1, 0, 1), 0.5f)
                      .SetLoops(-1, LoopType::Yoyo);
    ExpectColor(outline, 0, 1, 0, 1);  // at 0 s
    StepSeconds(0.25f);
    ExpectColor(outline, 0.75f, 1, 0, 1);  // OutQuad halfway through the time
    StepSeconds(0.25f);
    ExpectColor(outline, 1, 1, 0, 1);  // at 0.5 s
    StepSeconds(0.25f);
    // The way back is the way out played in reverse: a quarter second before its end it is at 0.75
    // again. Easing afresh from yellow to green would give 0.25 here.
    ExpectColor(outline, 0.75f, 1, 0, 1);  // coming back the same way
    StepSeconds(0.25f);
    ExpectColor(outline, 0, 1, 0, 1);  // at 1 s
    // This brings the total to 11.5 s, which is 23 passes of 0.5 s. An odd number of passes ends
    // on yellow.
    StepSeconds(10.5f);
    ExpectColor(outline, 1, 1, 0, 1);  // still pulsing
    EXPECT_TRUE(pulse.IsActive());
}

TEST_F(TweenTest, AFiniteYoyoEndsWhereItsLastCycleEnds) {
    float x = 0.0f, y = 0.0f;
    // Two passes of 0.5 s go up and come back, so this one ends after 1 s at its start value. The
    // Restart tween below runs three upward passes and ends after 1.5 s at 1.
    Tween twice = FloatTween(&x, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tween thrice = FloatTween(&y, 1.0f, 0.5f).SetLoops(3, LoopType::Restart);
    StepSeconds(1.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(twice.IsActive());
    EXPECT_TRUE(thrice.IsActive());
    StepSeconds(0.5f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(thrice.IsActive());
}

TEST_F(TweenTest, TheTitleButtonsScaleInWithABackOutOfOvershootFive) {
    Vector3 scale(0.0f, 1.0f, 1.0f);
    Tween in = Tween::To([&scale] { return scale; }, [&scale](Vector3 v) { scale = v; }, Vector3(1.0f, 1.0f, 1.0f), 0.6f)
                   .SetEase(Ease::OutBack, 5.0f);
    // 6 frames of the 36 that make up 0.6 s. With overshoot 5 the curve crosses 1 here for the
    // first time, on its way up.
    StepSeconds(0.1f);  // p = 1/6
    EXPECT_NEAR(scale.x, 1.0f, 1e-3f);
    Step(10);  // 0.2667 s, p = 4/9
    EXPECT_NEAR(scale.x, 1.5144f, 1e-3f);
    EXPECT_EQ(scale.y, 1.0f);
    // A little more than the 0.3333 s still left, so rounding cannot leave the tween one frame
    // short.
    StepSeconds(0.3334f);
    EXPECT_EQ(scale.x, 1.0f);
    EXPECT_FALSE(in.IsActive());
}

TEST_F(TweenTest, AwaitingATweenResumesInTheFrameItEnds) {
    auto fadeIn = [](float* alpha, int64_t* endedIn) -> Task<> {
        co_await Tween::To([alpha] { return *alpha; }, [alpha](float v) { *alpha = v; }, 0.0f, 3.0f).ToTask();
        *endedIn = Time::frameCount;
    };
    float alpha = 1.0f;
    int64_t endedIn = -1;
    const int64_t start = Time::frameCount;
    Task<> t = fadeIn(&alpha, &endedIn);
    // 3 s are 180 frames. One frame earlier the awaiting coroutine must still be suspended, and
    // the next step must both end the tween and resume it.
    Step(179);
    EXPECT_EQ(endedIn, -1);
    Step();
    EXPECT_EQ(endedIn, start + 180);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(TweenTest, ALinkedTweenStopsQuietlyWhenItsTargetIsDestroyed) {
    auto* go = engine::GameObject::Create("FadeScreen");
    engine::Ref<engine::GameObject> target = go;
    int writes = 0;
    int writesAfterDestroy = 0;
    Tween fade = Tween::To([] { return 0.0f; },
                           [&, target](float) {
                               ++writes;
                               if (!target) ++writesAfterDestroy;
                           },
                           1.0f, 2.0f)
                     .SetLink(go);
    auto waiter = [](Tween tween, std::string* outcome) -> Task<> {
        try {
            co_await tween.ToTask();
            *outcome = "completed";
        } catch (const engine::OperationCanceledException&) {
            *outcome = "canceled";
        }
    };
    std::string outcome;
    Task<> w = waiter(fade, &outcome);
    Step(5);
    EXPECT_EQ(writes, 5);
    // The object is not removed inside this call. The next frame still runs the tween once, which
    // makes the sixth write, and only then do the object and its tween go.
    engine::Object::Destroy(go);
    Step(5);
    EXPECT_EQ(writes, 6);  // the frame of the destroy still wrote, before the object went
    EXPECT_EQ(writesAfterDestroy, 0);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(log.entries.size(), 0u);
    // The runner must drop the tween and not merely skip it.
    EXPECT_EQ(engine::TweenRunner::Current().runningCount(), 0u);
}

TEST_F(TweenTest, KillStopsWhereItStandsOrAtTheEnd) {
    float a = 0.0f, b = 0.0f;
    Tween ta = FloatTween(&a, 1.0f, 1.0f);
    Tween tb = FloatTween(&b, 1.0f, 1.0f);
    Task<> awaitA = ta.ToTask();
    Task<> awaitB = tb.ToTask();
    Step(10);
    // Ten frames into an OutQuad of 60, about 0.31. A plain Kill() has to leave the value right
    // there.
    const float where = a;
    ta.Kill();
    tb.Kill(true);
    Step(10);
    EXPECT_EQ(a, where);
    EXPECT_EQ(b, 1.0f);
    // A plain kill counts as a cancellation for whoever awaits it, while Kill(true) writes the end
    // value first and counts as completion.
    EXPECT_THROW(awaitA.Result(), engine::OperationCanceledException);
    EXPECT_NO_THROW(awaitB.Result());
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndEndsOnlyItsTween) {
    float ok = 0.0f;
    Tween bad = Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("no audio source"); }, 1.0f, 1.0f);
    Tween good = FloatTween(&ok, 1.0f, 1.0f);
    Step(2);
    // Two frames have run but there is one log entry, because the first throw already ended the
    // tween.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_GT(ok, 0.0f);
}

}  // namespace
