// The whole start-up routine (the before-first-scene hook) over the shipped tables and default
// settings: seven master tables parsed and indexed, the settings read (or, on a first start,
// written and synced to disk). Budget: under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/runtime/Runtime.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/GameData.h"

namespace {

namespace fs = std::filesystem;

// A headless runtime over the game's assets with a data folder of its own.
class StartupRig {
public:
    StartupRig() {
        std::random_device rd;
        dataDir_ = fs::temp_directory_path() / ("qh-startup-bench-" + std::to_string(rd()));
        engine::Runtime::Options options;
        options.dataDir = dataDir_.string();
        options.assetRoots = {QH_GENERATED_ASSETS, QH_SOURCE_ASSETS};
        runtime_ = std::make_unique<engine::Runtime>(options, backend_);
    }
    ~StartupRig() {
        runtime_.reset();
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
    // One start-up as a fresh run would do it, over fresh game data; false when it failed.
    bool RunStartup() {
        runtime_->registry().SetGameState(std::make_unique<Quenhollow::GameData>());
        Quenhollow::ApplicationEntryPoint::InitializeAsync();
        return Quenhollow::ApplicationEntryPoint::InitializedList().at(InitItem::LoadMasterData);
    }
    fs::path settingsFile() const { return dataDir_ / "ConfigUser.json"; }

private:
    fs::path dataDir_;
    engine::HeadlessBackend backend_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// The usual start: the settings file is there and is only read.
void BM_StartupWithSavedSettings(benchmark::State& state) {
    StartupRig rig;
    if (!rig.RunStartup()) state.SkipWithError("start-up failed");
    for (auto _ : state) {
        if (!rig.RunStartup()) state.SkipWithError("start-up failed");
    }
}
BENCHMARK(BM_StartupWithSavedSettings)->Unit(benchmark::kMillisecond);

// The first start: the default settings are written and flushed to disk as well.
void BM_StartupFirstStart(benchmark::State& state) {
    StartupRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove(rig.settingsFile(), ec);
        state.ResumeTiming();
        if (!rig.RunStartup()) state.SkipWithError("start-up failed");
    }
}
BENCHMARK(BM_StartupFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
