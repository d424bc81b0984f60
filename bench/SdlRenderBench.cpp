// Frame time of the window backend at 1280x720 with vsync off: by default the game's stage, measured
// with the outline glow on and off taking turns, in the Corridor and in the Corridor turned 180
// degrees (nothing glowing in view); or (argument "SdlRenderBench") a synthetic scene of ~40 lit
// meshes, 8 point lights whose colours change every frame and a canvas of a dozen images and
// labels. Prints the median and 95th-percentile frame times, the ratio on/off, the time the
// outline adds and the C++ allocations of a steady frame, and a line for each figure over its aim.
// Exits 0 once it has measured, whatever the figures. Without a display it uses SDL's offscreen
// driver; run it under Xvfb (DISPLAY=:N) for the X11 path.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Component.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Register.h"
#include "game/play/OutlinePostEffect.h"


namespace {

using engine::Color;
using engine::CreateUIObject;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;  // a phase
constexpr int kBlocks = 10;
constexpr int kSettleFrames = 10;

// Turns its object and flickers its light, so every frame has real work.
class Animate final : public engine::Component {
public:
    engine::Light* light = nullptr;
    float phase = 0.0f;

protected:
    void Update() override {
        t_ += 1.0f / 60.0f;
        transform()->localRotation = engine::quat::Euler(0.0f, t_ * 40.0f + phase, 0.0f);
        if (light != nullptr) light->color = Color(0.6f + 0.4f * std::sin(t_ + phase), 0.7f, 0.6f, 1.0f);
    }

private:
    float t_ = 0.0f;
};

void BuildScene() {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->localPosition = Vector3(0, 3, -9);
    cameraObject->transform()->localRotation = engine::quat::Euler(15.0f, 0.0f, 0.0f);
    cameraObject->AddComponent<engine::Camera>()->isMain = true;

    auto* floor = GameObject::Create("Floor")->AddComponent<engine::MeshRenderer>();
    floor->mesh = engine::PrimitiveMesh::Plane;
    floor->transform()->localScale = Vector3(30, 1, 30);
    const engine::PrimitiveMesh kinds[] = {engine::PrimitiveMesh::Cube, engine::PrimitiveMesh::Sphere,
                                           engine::PrimitiveMesh::Cylinder};
    for (int i = 0; i < 39; ++i) {
        GameObject* go = GameObject::Create("Prop" + std::to_string(i));
        go->transform()->localPosition = Vector3(static_cast<float>(i % 8) * 2.0f - 7.0f, 0.6f,
                                                 static_cast<float>(i / 8) * 2.0f - 2.0f);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->mesh = kinds[i % 3];
        r->material()->color = Color(0.4f + 0.15f * static_cast<float>(i % 4), 0.6f, 0.8f - 0.1f * (i % 5), 1.0f);
        go->AddComponent<Animate>()->phase = static_cast<float>(i) * 9.0f;
    }
    for (int i = 0; i < 8; ++i) {
        GameObject* go = GameObject::Create("Lamp" + std::to_string(i));
        go->transform()->localPosition = Vector3(static_cast<float>(i % 4) * 5.0f - 7.5f, 2.5f,
                                                 static_cast<float>(i / 4) * 6.0f - 1.0f);
        auto* light = go->AddComponent<engine::Light>();
        light->range = 7.0f;
        go->AddComponent<Animate>()->light = light;
    }

    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* root = static_cast<engine::RectTransform*>(canvas->transform());
    root->anchorMin = Vector2(0, 0);
    root->anchorMax = Vector2(1, 1);
    root->sizeDelta = Vector2(0, 0);
    for (int i = 0; i < 6; ++i) {
        GameObject* panel = CreateUIObject("Panel" + std::to_string(i), canvas->transform());
        auto* rt = static_cast<engine::RectTransform*>(panel->transform());
        rt->anchoredPosition = Vector2(-750.0f + 300.0f * static_cast<float>(i), 420.0f);
        rt->sizeDelta = Vector2(260, 110);
        panel->AddComponent<engine::Image>()->color = Color(0.1f, 0.12f, 0.15f, 0.9f);
        GameObject* labelObject = CreateUIObject("Label" + std::to_string(i), panel->transform());
        auto* lrt = static_cast<engine::RectTransform*>(labelObject->transform());
        lrt->anchorMin = Vector2(0, 0);
        lrt->anchorMax = Vector2(1, 1);
        lrt->sizeDelta = Vector2(0, 0);
        auto* label = labelObject->AddComponent<engine::Text>();
        label->text = i % 2 == 0 ? "Power House" : "動力室の扉";
        label->fontSize = 40;
    }
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(std::min(p * static_cast<double>(values.size()), values.size() - 1.0));
    return values[index];
}

// Frame times of one kind of frame, gathered over several blocks.
struct Phase {
    const char* label;
    std::vector<double> frameMs;
    long long allocations = 0;
    double median() const { return Percentile(frameMs, 0.5); }
    double p95() const { return Percentile(frameMs, 0.95); }
    void Print() const {
        std::printf("  %-12s median %.2f ms (%.0f fps), 95th percentile %.2f ms, C++ allocations per frame %.2f\n", label,
                    median(), 1000.0 / median(), p95(),
                    static_cast<double>(allocations) / static_cast<double>(frameMs.size()));
    }
};

// The machine's load averages, to read the figures by.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(in >> one >> five >> fifteen)) return "unknown";
    return one + " " + five + " " + fifteen;
}

// Settles for a few frames, then times `frames` frames into phase.
void MeasureBlock(engine::Runtime& runtime, Phase& phase, int settle, int frames) {
    for (int i = 0; i < settle; ++i) runtime.Step(1.0f / 60.0f);
    const long long before = qhbench::Allocations();
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        runtime.Step(1.0f / 60.0f);
        phase.frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    phase.allocations += qhbench::Allocations() - before;
}

enum class ViewAim { Glowing, NothingGlows };

// The view as it stands, with the outline on and off taking turns in short blocks, so both see
// the same load on a shared machine.
void MeasureOnOff(engine::Runtime& runtime, Quenhollow::OutlinePostEffect& outline, const char* view, ViewAim aim) {
    Phase on{"outline on", {}};
    Phase off{"outline off", {}};
    on.frameMs.reserve(kMeasuredFrames);
    off.frameMs.reserve(kMeasuredFrames);
    for (int block = 0; block < kBlocks; ++block) {
        outline.SetEnabled(true);
        MeasureBlock(runtime, on, kSettleFrames, kMeasuredFrames / kBlocks);
        outline.SetEnabled(false);
        MeasureBlock(runtime, off, kSettleFrames, kMeasuredFrames / kBlocks);
    }
    outline.SetEnabled(true);
    const double ratio = on.median() / off.median();
    std::printf(" %s:\n", view);
    on.Print();
    off.Print();
    std::printf("  ratio on/off %.2f (95th percentiles %.2f), the outline adds %.2f ms\n", ratio, on.p95() / off.p95(),
                on.median() - off.median());
    if (aim == ViewAim::Glowing) {
        if (ratio > 1.3) std::printf("  over its aim: on/off %.2f above 1.30\n", ratio);
        if (on.median() > 10.0) std::printf("  over its aim: outline on %.2f ms above 10 ms\n", on.median());
    } else if (ratio > 1.03) {
        std::printf("  over its aim: nothing glowing, yet the outline costs %.1f %% (aim: within 3 %%)\n", (ratio - 1.0) * 100.0);
    }
}

}  // namespace

// Measures the game's stage by default; `SdlRenderBench SdlRenderBench` measures the synthetic scene.
int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "Quenhollow_Stage01";
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto dataDir = std::filesystem::temp_directory_path() / "qh-sdl-bench";
    if (std::getenv("XDG_CACHE_HOME") == nullptr) setenv("XDG_CACHE_HOME", (dataDir / "cache").c_str(), 1);
    engine::SdlBackend::Options options;
    options.vsync = false;
    options.shaderDirectory = std::string(QH_SOURCE_ASSETS) + "/Shaders";
    engine::SdlBackend backend(options);
    engine::Runtime::Options runtimeOptions;
    runtimeOptions.dataDir = dataDir.string();
    runtimeOptions.assetRoots = {QH_GENERATED_ASSETS, QH_SOURCE_ASSETS};
    engine::ConsoleLogSink console;
    runtimeOptions.logSinks = {&console};
    engine::Runtime runtime(runtimeOptions, backend);
    Quenhollow::Register(runtime.registry());  // the stage, its templates and its start-up routine
    engine::SceneManager::RegisterScene("SdlRenderBench", &BuildScene);
    runtime.Start(scene);

    const char* driver = std::getenv("SDL_VIDEODRIVER") != nullptr ? std::getenv("SDL_VIDEODRIVER") : "x11";
    std::printf("SdlRenderBench: %s, %d frames a phase in %d blocks at 1280x720, vsync off, %s\n", scene.c_str(), kMeasuredFrames, kBlocks,
                driver);
    std::printf("  load average before: %s\n", LoadAverage().c_str());
    auto* outline = engine::FindObjectOfType<Quenhollow::OutlinePostEffect>();
    for (int i = 0; i < kWarmUpFrames; ++i) runtime.Step(1.0f / 60.0f);
    if (outline == nullptr) {
        Phase frames{"scene", {}};
        frames.frameMs.reserve(kMeasuredFrames);
        MeasureBlock(runtime, frames, 0, kMeasuredFrames);
        frames.Print();
        if (frames.p95() > 1000.0 / 60.0) std::printf("  over its aim: 95th percentile above 16.7 ms\n");
        return 0;
    }
    MeasureOnOff(runtime, *outline, "Corridor", ViewAim::Glowing);
    GameObject* rig = engine::World::Current().activeScene()->FindActive("FPSController");
    if (rig == nullptr) {
        std::printf("  no FPSController: the turned view was not measured\n");
        return 0;
    }
    rig->transform()->localRotation = rig->transform()->localRotation * engine::quat::Euler(0.0f, 180.0f, 0.0f);
    for (int i = 0; i < kSettleFrames; ++i) runtime.Step(1.0f / 60.0f);
    MeasureOnOff(runtime, *outline, "Corridor turned 180 degrees (nothing glowing)", ViewAim::NothingGlows);
    std::printf("  load average after: %s\n", LoadAverage().c_str());
    return 0;
}
