// Frame-loop costs of the task and stream libraries:
//   - 10,000 pending delays: the scheduler's Tick time per pending delay (target: under 50 ns);
//   - an idle frame with 100 every-frame stream subscriptions: allocations per frame (target: 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/EveryUpdate.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"


namespace {

class Camera : public engine::Component {};

// A headless engine with an empty scene holding one component.
struct Engine {
    // Loads the scene and runs one frame, so a benchmark that builds an Engine begins with camera
    // set and its Start behind it.
    Engine() {
        engine::Runtime::Options options;
        options.dataDir = (std::filesystem::temp_directory_path() / "qh-bench").string();
        runtime = std::make_unique<engine::Runtime>(options, backend);
        // The builder captures this and fills in camera when the load is processed below, so the
        // Engine has to stay where it was built until then.
        engine::SceneManager::RegisterScene("BenchScene", [this] {
            camera = engine::GameObject::Create("Camera")->AddComponent<Camera>();
        });
        runtime->world().RequestSceneLoad("BenchScene");
        runtime->world().ProcessPendingSceneLoad();
        runtime->Step(engine::HeadlessBackend::kStep);  // the first frame runs the pending Starts
    }
    // Declared before runtime, so it is built first and destroyed last; the runtime is constructed
    // on it.
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    Camera* camera = nullptr;
};

void BM_PendingDelaysTick(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine e;
    std::vector<engine::Task<>> delays;
    delays.reserve(static_cast<size_t>(count));
    // A delay of a billion seconds can't run out during the measurement, so each Tick meets the
    // same number of pending waits.
    for (int i = 0; i < count; ++i) delays.push_back(engine::Delay(1e9f));
    engine::FrameScheduler& scheduler = engine::FrameScheduler::Current();
    for (auto _ : state) {
        // Tick is called directly here, without Runtime::Step, so the frame number is moved on by
        // hand to make each Tick a new frame.
        ++engine::Time::frameCount;
        scheduler.Tick();
    }
    if (scheduler.pendingWaitCount() != static_cast<size_t>(count)) state.SkipWithError("a delay ended");
    // Inverted rate over ticks times delays: 1,000 ticks over 10,000 delays in 0.4 s give 0.4 /
    // 10,000,000, or 40 ns per delay.
    state.counters["per_delay"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PendingDelaysTick)->Arg(10000);

void BM_IdleFrameWithEveryUpdateStreams(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine e;
    long long raised = 0;
    // Holds the subscriptions for the whole run. Declared after e and raised, it is destroyed
    // before both, and the handlers write to raised.
    std::vector<engine::Disposable> subscriptions;
    for (int i = 0; i < count; ++i) {
        subscriptions.push_back(engine::EveryUpdate(e.camera).Subscribe([&raised](engine::Unit) { ++raised; }));
    }
    e.runtime->Step(engine::HeadlessBackend::kStep);  // let first-frame growth happen outside the count
    const long long before = qhbench::Allocations();
    for (auto _ : state) e.runtime->Step(engine::HeadlessBackend::kStep);
    const long long frameAllocations = qhbench::Allocations() - before;  // before the counters allocate
    state.counters["allocs_per_frame"] =
        static_cast<double>(frameAllocations) / static_cast<double>(state.iterations());
    if (frameAllocations != 0) state.SkipWithError("an idle frame allocated");
    // A lower bound, since the step before the count raises the streams too: 100 streams over
    // 1,000 iterations must reach 100,000, and one raise per step makes 100,100.
    if (raised < static_cast<long long>(state.iterations()) * count) state.SkipWithError("a stream missed a frame");
}
BENCHMARK(BM_IdleFrameWithEveryUpdateStreams)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
