/*
 * Drives the frame-based waits one simulated frame at a time and checks in which frame they end,
 * and how. A test starts a wait, calls Step() to run frames, then reads the task: completed,
 * faulted, or rethrowing through Result(). Time::timeScale and Time::frameCount are static state
 * shared with the engine, so the timing tests set the first and read the second. Cancellation
 * reaches a wait through a token, taken either from a source or from the life of an object, and it
 * shows up as a faulted task that throws OperationCanceledException.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenOnDestroy.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::CancellationToken;
using engine::GameObject;
using engine::LogLevel;
using engine::Task;
using engine::Time;

class TaskWaitsTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] {});
    }
    // Steps until the task ends; returns the number of frames it took, or -1 after `limit`.
    int FramesUntilDone(const Task<>& task, int limit = 1000) {
        // Steps before it looks, so a task that had already ended would still count as 1 frame.
        // Callers that care check IsCompleted() before the first step.
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (task.IsCompleted()) return frames;
        }
        return -1;
    }
};

// Records the frame in which its delay ends, to check the frame the delay was started in is not counted.
class DelayInUpdate : public engine::Component {
public:
    float seconds = 1.0f;
    int64_t startedIn = -1;
    int64_t endedIn = -1;

protected:
    void Update() override {
        // Update runs again in later frames. This guard keeps it to one delay, so endedIn belongs
        // to the startedIn recorded here.
        if (startedIn >= 0) return;
        startedIn = Time::frameCount;
        Run(this, seconds).Forget();
    }

private:
    static Task<> Run(DelayInUpdate* self, float seconds) {
        // The coroutine can outlive the component, so after the wait it goes through a Ref, which
        // tests false once the object is gone, and not through the raw pointer.
        engine::Ref<DelayInUpdate> ref = self;
        co_await engine::Delay(seconds);
        if (ref) ref->endedIn = Time::frameCount;
    }
};

TEST_F(TaskWaitsTest, ADelayEndsInTheFirstFrameWhoseScaledTimeReachesItAtEveryTimeScale) {
    struct Case {
        float timeScale;
        float seconds;
        int frames;  // at 1/60 s per frame; -1: never
    };
    // A 60th of a second times the scale is added per frame: 1 s at scale 2 needs 30 frames, at
    // 0.5 it needs 120. 0.01 s is less than one frame and still takes one. At scale 0 no time
    // passes, so the search gives up after 600 frames with -1.
    const Case cases[] = {
        {1.0f, 1.0f, 60}, {1.0f, 0.5f, 30}, {1.0f, 0.01f, 1}, {2.0f, 1.0f, 30},
        {0.5f, 1.0f, 120}, {0.0f, 0.1f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "timeScale " << c.timeScale << ", " << c.seconds << " s");
        Time::timeScale = c.timeScale;
        Task<> delay = engine::Delay(c.seconds);
        EXPECT_FALSE(delay.IsCompleted());
        EXPECT_EQ(FramesUntilDone(delay, 600), c.frames);
    }
    // The scale is static and would otherwise stay at the last case's 0.
    Time::timeScale = 1.0f;
}

TEST_F(TaskWaitsTest, TheFrameADelayStartsInIsNotCounted) {
    DelayInUpdate* comp = nullptr;
    engine::SceneManager::RegisterScene("DelayScene", [&] { comp = GameObject::Create("d")->AddComponent<DelayInUpdate>(); });
    LoadSceneNow("DelayScene");
    // 70 frames leave room for the 60 of the delay plus the frame or so before the first Update.
    // If the delay had not ended, endedIn would still be -1 and the difference negative.
    Step(70);
    ASSERT_GE(comp->startedIn, 1);
    EXPECT_EQ(comp->endedIn - comp->startedIn, 60);
}

TEST_F(TaskWaitsTest, DelayMsAndZeroDelays) {
    Task<> ms = engine::DelayMs(3000);
    // 3000 ms is 3 s, or 180 frames at 60 per second.
    EXPECT_EQ(FramesUntilDone(ms), 180);
    // Zero and negative lengths end inside the call, with no frame run.
    EXPECT_TRUE(engine::Delay(0.0f).IsCompleted());
    EXPECT_TRUE(engine::DelayMs(-5).IsCompleted());
}

TEST_F(TaskWaitsTest, WaitUntilTestsOncePerFrameInTheTickAndNotAtTheCall) {
    int tests = 0;
    bool open = true;
    Task<> wait = engine::WaitUntil([&] {
        ++tests;
        return open;
    });
    // The condition is already true here, yet the wait is open: the predicate is first run by the
    // next tick.
    EXPECT_EQ(tests, 0);
    EXPECT_FALSE(wait.IsCompleted());
    Step();
    EXPECT_EQ(tests, 1);
    EXPECT_TRUE(wait.IsCompleted());

    tests = 0;
    open = false;
    Task<> closed = engine::WaitUntil([&] {
        ++tests;
        return open;
    });
    Step(5);
    EXPECT_EQ(tests, 5);
    open = true;
    Step();
    EXPECT_TRUE(closed.IsCompleted());
    // The sixth test succeeded and ended the wait, so three more frames must leave the count at 6.
    Step(3);
    EXPECT_EQ(tests, 6);
}

TEST_F(TaskWaitsTest, AThrowingPredicateFailsTheWait) {
    Task<> wait = engine::WaitUntil([]() -> bool { throw std::runtime_error("no data"); });
    // The exception does not come out of Step(). It is stored in the task and rethrown by
    // Result().
    Step();
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), std::runtime_error);
}

TEST_F(TaskWaitsTest, YieldResumesInTheNextFrame) {
    // The vector comes in as a parameter because a coroutine copies its parameters into its own
    // frame, while lambda captures stay in the closure object.
    auto body = [](std::vector<int64_t>* frames) -> Task<> {
        frames->push_back(Time::frameCount);
        co_await engine::Yield();
        frames->push_back(Time::frameCount);
        co_await engine::Yield();
        frames->push_back(Time::frameCount);
    };
    std::vector<int64_t> frames;
    Task<> t = body(&frames);
    Step(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[0] + 2);
}

TEST_F(TaskWaitsTest, DestroyingTheOwnerCancelsItsWaitsAtOnceAndAForgottenTaskEndsQuietly) {
    GameObject* owner = GameObject::Create("Title");
    auto opening = [](CancellationToken token, std::vector<std::string>* steps) -> Task<> {
        steps->push_back("waiting");
        try {
            co_await engine::WaitUntil([] { return false; }, token);
        } catch (const engine::OperationCanceledException&) {
            steps->push_back("canceled at " + std::to_string(Time::frameCount));
            // Rethrowing lets the task itself end as canceled. Swallowing the exception here would
            // go on to push "never" and complete normally.
            throw;
        }
        steps->push_back("never");
    };
    std::vector<std::string> steps;
    // Two runs of the same coroutine: one task is kept to inspect its outcome, the other is
    // forgotten to check that its cancellation is not logged as an error.
    Task<> watched = opening(engine::GetCancellationTokenOnDestroy(owner), &steps);
    opening(engine::GetCancellationTokenOnDestroy(owner), &steps).Forget();
    Step(2);
    EXPECT_EQ(steps.size(), 2u);
    engine::Object::Destroy(owner);
    Step();
    // Read after the step, so it names the frame just run. Both waits must have been canceled
    // within that frame and not one later.
    const std::string expected = "canceled at " + std::to_string(Time::frameCount);
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting", "waiting", expected, expected}));
    ASSERT_TRUE(watched.IsFaulted());
    EXPECT_THROW(watched.Result(), engine::OperationCanceledException);
    EXPECT_EQ(log.entries.size(), 0u);
    EXPECT_EQ(engine::FrameScheduler::Current().pendingWaitCount(), 0u);
}

TEST_F(TaskWaitsTest, ATokenOfAnObjectAlreadyGoneOrASourceAlreadyCancelledStopsTheWaitAtOnce) {
    engine::CancellationTokenSource source;
    source.Cancel();
    Task<> delay = engine::Delay(1.0f, source.Token());
    ASSERT_TRUE(delay.IsCompleted());
    EXPECT_THROW(delay.Result(), engine::OperationCanceledException);
    EXPECT_THROW(engine::GetCancellationTokenOnDestroy(nullptr), std::invalid_argument);
}

TEST_F(TaskWaitsTest, CancellingASourceResumesEveryKindOfWaitInsideTheCall) {
    engine::CancellationTokenSource source;
    Task<> delay = engine::Delay(10.0f, source.Token());
    Task<> until = engine::WaitUntil([] { return false; }, source.Token());
    Task<> yield = engine::Yield(source.Token());
    EXPECT_EQ(engine::FrameScheduler::Current().pendingWaitCount(), 3u);
    // No Step() follows before the checks, so the three waits have to be finished and unregistered
    // by the time Cancel() returns.
    source.Cancel();
    for (Task<>* t : {&delay, &until, &yield}) {
        ASSERT_TRUE(t->IsCompleted());
        EXPECT_THROW(t->Result(), engine::OperationCanceledException);
    }
    EXPECT_EQ(engine::FrameScheduler::Current().pendingWaitCount(), 0u);
    Step();  // the removed waits are really gone
}

TEST_F(TaskWaitsTest, ACompletedWaitIgnoresALaterCancel) {
    engine::CancellationTokenSource source;
    Task<> delay = engine::Delay(0.01f, source.Token());
    Step();
    ASSERT_TRUE(delay.IsCompleted());
    source.Cancel();
    // The delay ended in the step above, so its result stands and the later Cancel() does not turn
    // it into a failure.
    EXPECT_NO_THROW(delay.Result());
}

TEST_F(TaskWaitsTest, ManyWaitsEndingInOneTickCanStartNewWaitsThatCountFromTheNextFrame) {
    auto chain = [](int* laps) -> Task<> {
        for (int i = 0; i < 3; ++i) {
            // Shorter than one frame, so a lap takes exactly one tick. The next delay is started
            // while the scheduler is still ending the other waits of that tick.
            co_await engine::Delay(0.01f);
            ++*laps;
        }
    };
    std::vector<Task<>> tasks;
    int laps = 0;
    for (int i = 0; i < 50; ++i) tasks.push_back(chain(&laps));
    Step();
    // If the new waits were also served in the tick that started them, the three laps would run
    // together and this would read 150.
    EXPECT_EQ(laps, 50);
    Step();
    EXPECT_EQ(laps, 100);
    Step();
    EXPECT_EQ(laps, 150);
}

}  // namespace
