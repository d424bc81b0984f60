// The game binary: parses the flags, picks a backend, runs the frame loop.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/ads/AdOutcome.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/Registry.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Runtime.h"
#include "game/AssetFolders.h"
#include "game/Play.h"
#include "game/Register.h"

namespace {

struct Flags {
    bool headless = false;
    std::optional<long long> frames;
    std::string dataDir;
    std::string scene = "Quenhollow_Title";
    std::string script;
    std::string screenshot;
    bool trace = false;
    std::string ads = "fill";
    std::string window;  // WxH; checked by CheckWindowSize
};

// The window's size in pixels: the default, or --window WxH.
constexpr engine::ScreenSize kDefaultWindow{1280, 720};
constexpr int kMaxWindowSide = 16384;

// "WxH" with whole numbers from 1 to kMaxWindowSide, or nothing.
std::optional<engine::ScreenSize> ParseWindowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto side = [&](size_t begin, size_t end) -> std::optional<int> {
        int value = 0;
        const auto [at, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
        if (ec != std::errc() || at != text.data() + end || begin == end || value < 1 || value > kMaxWindowSide)
            return std::nullopt;
        return value;
    };
    const std::optional<int> w = side(0, x), h = side(x + 1, text.size());
    if (!w || !h) return std::nullopt;
    return engine::ScreenSize{*w, *h};
}

std::string CheckWindowSize(const std::string& text) {
    if (ParseWindowSize(text)) return "";
    return "\"" + text + "\" is not a size: give WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kMaxWindowSide) +
           ", for example 1280x720";
}

int Run(const Flags& flags) {
    const Quenhollow::AssetFolders assets =
        Quenhollow::AssetFolders::Find(Quenhollow::AssetFolders::BinaryFolder(), QH_CHECKOUT_FROM_BUILD);
    // --window, already checked by CheckWindowSize; none when not given ("" is no size).
    const std::optional<engine::ScreenSize> askedSize = ParseWindowSize(flags.window);
    // The window, unless asked not to. Without a display, a bounded run (--frames) goes on headless;
    // an open-ended one would only spin unseen, so it stops with advice instead.
    std::unique_ptr<engine::SdlBackend> window;
    if (!flags.headless) {
        engine::SdlBackend::Options windowOptions;
        windowOptions.title = "Quenhollow";
        const engine::ScreenSize size = askedSize.value_or(kDefaultWindow);
        windowOptions.width = size.width;
        windowOptions.height = size.height;
        windowOptions.shaderDirectory = assets.shaders;
        windowOptions.screenshotFile = flags.screenshot;
        windowOptions.screenshotFrame = flags.frames.value_or(0);
        // A screenshot run steps a fixed clock (below); waiting for the display would only slow it.
        windowOptions.vsync = flags.screenshot.empty();
        try {
            window = std::make_unique<engine::SdlBackend>(windowOptions);
        } catch (const std::exception& e) {
            if (!flags.screenshot.empty()) throw std::runtime_error(std::string("no screenshot without a window: ") + e.what());
            if (!flags.frames) {
                throw std::runtime_error(std::string("no window could be opened (") + e.what() +
                                         "); on a machine without a desktop use `xvfb-run -a scripts/play`, "
                                         "or --headless with --frames N");
            }
            std::fprintf(stderr, "note: no window (%s); running headless\n", e.what());
        }
    } else if (!flags.screenshot.empty()) {
        std::fputs("note: --screenshot needs the window; ignored with --headless\n", stderr);
    }
    // Headless keeps its 1920x1080 screen unless a size is asked for.
    engine::HeadlessBackend headless;
    if (askedSize) headless.SetScreenSize(*askedSize);
    engine::Backend& backend = window ? static_cast<engine::Backend&>(*window) : headless;
    engine::Runtime::Options options;
    options.applicationName = "quenhollow";
    options.dataDir = flags.dataDir;
    options.assetRoots = assets.resourceRoots;
    engine::ConsoleLogSink console;
    options.logSinks = {&console};
    options.trace = flags.trace;
    engine::Runtime runtime(options, backend);
    Quenhollow::Register(runtime.registry());
    runtime.ads().SetDefaultOutcome(engine::ParseAdOutcome(flags.ads));

    if (!flags.script.empty()) runtime.SetScript(engine::ScriptRunner::FromFile(flags.script));
    // A screenshot of frame N shows the same moment of play every time: its run steps the game's
    // clock by a fixed 1/60 s however fast the window draws.
    const float fixedStep = flags.screenshot.empty() ? 0.0f : engine::HeadlessBackend::kStep;
    return Quenhollow::Play(runtime, flags.scene, flags.frames, fixedStep);
}

// A run of more frames than this would not end in practice; a typo should not start one.
constexpr long long kMaxFrames = 2147483647;

std::string CheckFrameCount(const std::string& text) {
    long long frames = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (ec == std::errc::invalid_argument || end != text.data() + text.size()) return "\"" + text + "\" is not a whole number";
    if (ec == std::errc::result_out_of_range || frames < 0 || frames > kMaxFrames)
        return text + " is out of range: give 0 to " + std::to_string(kMaxFrames) + " frames";
    return "";
}

std::string CheckSceneName(const std::string& name) {
    // The game's list, made here for the check alone: the flags are read before anything starts.
    engine::Registry content;
    Quenhollow::Register(content);
    if (content.FindScene(name) != nullptr) return "";
    std::string known;
    for (const std::string& scene : content.SceneNames()) known += (known.empty() ? "" : ", ") + scene;
    return "no scene is named \"" + name + "\"; the scenes are " + known;
}

std::string CheckFolderName(const std::string& path) { return path.empty() ? "needs a folder, not an empty name" : ""; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quenhollow, a small first-person escape game"};
    Flags flags;
    app.add_flag("--headless", flags.headless, "no window and no sound device; fixed step of 1/60 s");
    app.add_option("--frames", flags.frames, "quit after N frames")->check(CLI::Validator(CheckFrameCount, "N"));
    app.add_option("--data-dir", flags.dataDir, "the persistent-data folder")->check(CLI::Validator(CheckFolderName, "DIR"));
    app.add_option("--scene", flags.scene, "first scene")->check(CLI::Validator(CheckSceneName, "NAME"));
    app.add_option("--script", flags.script, "scripted input, one command a line")->check(CLI::ExistingFile);
    app.add_option("--screenshot", flags.screenshot, "with --frames N: save frame N as PNG, then quit");
    app.add_option("--window", flags.window, "the window's size in pixels (default 1280x720; headless: 1920x1080)")
        ->check(CLI::Validator(CheckWindowSize, "WxH"));
    app.add_flag("--trace", flags.trace, "engine trace lines on standard error");
    app.add_option("--ads", flags.ads, "what the advertising stand-in does by default")
        ->check(CLI::IsMember({"fill", "nofill", "failshow", "closeearly"}));
    try {
        app.parse(argc, argv);
        if (!flags.screenshot.empty() && !flags.frames) throw CLI::ValidationError("--screenshot", "needs --frames N");
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }
    try {
        return Run(flags);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quenhollow: %s\n", e.what());
        return 1;
    }
}
