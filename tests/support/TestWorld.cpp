/*
 * Gives each test its own engine without a window, over a data folder of its own. SetUp makes the
 * folder and the runtime, tests load scenes and step frames by hand, and TearDown ends the engine
 * before it removes the folder. The log and trace belong to the fixture, so they outlive a
 * restarted runtime.
 */
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/support/TestContent.h"

namespace qhtest {

void TestWorld::SetUp() {
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() / ("qh-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
    MakeRuntime();
}

void TestWorld::MakeRuntime() {
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::Runtime::Options options;
    options.dataDir = dataDir.string();
    options.assetRoots = {QH_GENERATED_ASSETS, QH_SOURCE_ASSETS};
    options.logSinks = {&log};
    options.traceCapture = &trace;
    runtime = std::make_unique<engine::Runtime>(options, *backend);
    // Every new runtime has its own registry, so the content is listed again after a restart too.
    RegisterContent(runtime->registry());
}

void TestWorld::RestartRuntime() {
    // The runtime was built on a reference to the backend, so it has to go first.
    runtime.reset();
    backend.reset();
    MakeRuntime();
}

void TestWorld::TearDown() {
    runtime.reset();
    backend.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void TestWorld::BuildScene(std::function<void()> fn, const std::string& name) {
    engine::SceneManager::RegisterScene(name, std::move(fn));
    LoadSceneNow(name);
}

void TestWorld::LoadSceneNow(const std::string& name) {
    runtime->world().RequestSceneLoad(name);
    // Carries out the request at once instead of leaving it to a later frame, so the new scene is
    // active on return.
    runtime->world().ProcessPendingSceneLoad();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(engine::HeadlessBackend::kStep);
}

void TestWorld::StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. The small amount taken off
    // keeps a rounding error, such as 30.00001 for half a second, from adding a frame.
    Step(static_cast<int>(std::ceil(seconds / engine::HeadlessBackend::kStep - 1e-4f)));
}

bool TestWorld::Traced(const std::string& line) const { return CountTrace(line) > 0; }

int TestWorld::CountTrace(const std::string& line) const {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

int TestWorld::CountLog(const std::string& text) const {
    return static_cast<int>(
        std::count_if(log.entries.begin(), log.entries.end(), [&](const auto& e) { return e.text == text; }));
}

std::vector<std::string> TestWorld::InfoLines() const {
    std::vector<std::string> lines;
    for (const auto& e : log.entries)
        if (e.level == engine::LogLevel::Info) lines.push_back(e.text);
    return lines;
}

}  // namespace qhtest
