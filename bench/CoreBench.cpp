// One headless frame with 1,000 active game objects, each with one component whose Update is empty.
// Reports ns per object per frame and the allocations of a steady frame (expected: none).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/CountingAllocator.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"

namespace {

// Stands in for a game object's own code: its body does no work, so the frame time measured is
// that of the engine's loop over the objects. ClobberMemory is a compiler barrier that emits no
// work of its own.
class Empty : public engine::Component {
protected:
    void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameWith1000Objects(benchmark::State& state) {
    constexpr int kObjects = 1000;
    engine::HeadlessBackend backend;
    engine::Runtime::Options options;
    options.dataDir = (std::filesystem::temp_directory_path() / "qh-bench").string();
    engine::Runtime runtime(options, backend);
    engine::SceneManager::RegisterScene("Bench", [] {
        for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("obj")->AddComponent<Empty>();
    });
    // The request only marks the scene and the next call carries it out, so the objects exist
    // before the first Step.
    runtime.world().RequestSceneLoad("Bench");
    runtime.world().ProcessPendingSceneLoad();
    for (int i = 0; i < 3; ++i) runtime.Step(engine::HeadlessBackend::kStep);  // starts, warm-up

    // Read after the warm-up steps, so allocations made while loading and starting the objects
    // stay out of the difference.
    const long long before = qhbench::Allocations();
    for (auto _ : state) runtime.Step(engine::HeadlessBackend::kStep);
    const long long steadyAllocations = qhbench::Allocations() - before;

    // kIsRate with kInvert gives seconds divided by the value, that is, time per object per frame.
    // With 2,000 iterations taking 0.1 s, the value is 2,000,000 and the result 50 ns.
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(kObjects) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] =
        static_cast<double>(steadyAllocations) / static_cast<double>(state.iterations());
    if (steadyAllocations != 0) state.SkipWithError("the steady frame loop allocated");
}
BENCHMARK(BM_FrameWith1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
