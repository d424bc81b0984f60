#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenOnDestroy.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Task;

int liveSentinels = 0;

// Lives in a coroutine frame; its destructor shows that the frame was freed.
struct Sentinel {
    Sentinel() { ++liveSentinels; }
    ~Sentinel() { --liveSentinels; }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
};

Task<> ForeverOnSource(engine::CompletionSource<> never) {
    Sentinel s;
    co_await never.Task();
}

Task<> ForeverOnDelay() {
    Sentinel s;
    engine::Time::timeScale = 0.0f;
    co_await engine::Delay(1.0f);
}

Task<> ParentOfTwo(engine::CompletionSource<> never) {
    Sentinel s;
    co_await engine::WhenAll(ForeverOnSource(never), engine::WaitUntil([] { return false; }));
}

// Holds a task of its own in a member, as a component might.
class Holder : public engine::Component {
public:
    Task<> pending;
};

class TaskShutdownTest : public qhtest::TestWorld {};

TEST_F(TaskShutdownTest, FramesStillSuspendedAtShutdownAreDestroyed) {
    liveSentinels = 0;
    engine::CompletionSource<> never;
    BuildScene([&] { engine::GameObject::Create("h")->AddComponent<Holder>()->pending = ForeverOnSource(never); });
    ForeverOnSource(never).Forget();
    ForeverOnDelay().Forget();
    ParentOfTwo(never).Forget();
    Task<> kept = ForeverOnSource(never);
    {
        Task<> dropped = ForeverOnSource(never);
    }
    Step(5);
    EXPECT_EQ(liveSentinels, 7);
    kept = Task<>();  // dropping it hands the frame to the scheduler
    runtime.reset();
    EXPECT_EQ(liveSentinels, 0);
    // The source outlived the runtime; completing it now must not touch the freed frames.
    EXPECT_TRUE(never.TrySetResult());
}

TEST_F(TaskShutdownTest, WaitsTiedToObjectsEndWithTheSceneAtShutdownAndTheirFramesGoToo) {
    liveSentinels = 0;
    engine::GameObject* owner = nullptr;
    BuildScene([&] { owner = engine::GameObject::Create("o"); });
    auto guarded = [](engine::CancellationToken token) -> Task<> {
        Sentinel s;
        try {
            co_await engine::Delay(100.0f, token);
        } catch (...) {
        }
        co_await engine::Delay(100.0f);  // waits again while the runtime shuts down
    };
    guarded(engine::GetCancellationTokenOnDestroy(owner)).Forget();
    Step();
    EXPECT_EQ(liveSentinels, 1);
    runtime.reset();
    EXPECT_EQ(liveSentinels, 0);
    EXPECT_EQ(log.entries.size(), 0u);
}

}  // namespace
