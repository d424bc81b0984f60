#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Runtime.h"

namespace qhtest {

// A headless engine with a temporary data folder, a log capture and a trace capture; in the game's
// tests it lists the game's scenes and templates (see TestContent.h).
// Build a scene with BuildScene(fn) (fn runs as the scene's builder), then step frames.
class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers fn as scene NAME and loads it at once (as the first scene would be).
    void BuildScene(std::function<void()> fn, const std::string& name = "TestScene");
    void LoadSceneNow(const std::string& name);
    void Step(int frames = 1);
    void StepSeconds(float seconds);  // whole frames of 1/60 s covering the time
    // Ends the runtime and makes a fresh one over the same data folder, as a new run of the game
    // would start; the log and the trace keep what they caught.
    void RestartRuntime();

    bool Traced(const std::string& line) const;
    int CountTrace(const std::string& line) const;
    // Entries of the game log that read exactly text, of any level.
    int CountLog(const std::string& text) const;
    // The texts of the game log's info entries, in order.
    std::vector<std::string> InfoLines() const;

    std::filesystem::path dataDir;
    engine::CaptureLogSink log;
    std::vector<std::string> trace;
    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<engine::Runtime> runtime;

private:
    void MakeRuntime();
};

}  // namespace qhtest
