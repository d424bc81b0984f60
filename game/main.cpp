// The game binary: parses the flags, picks a backend, runs the frame loop.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace {

struct Flags {
    bool headless = false;
    std::optional<long long> frames;
    std::string dataDir;
    std::string scene = "Quenhollow_Title";
    std::string script;
    std::string screenshot;
    bool trace = false;
};

int Run(const Flags& flags) {
    engine::ConsoleLogSink console;
    engine::Debug::AddSink(&console);
    engine::Trace::SetEnabled(flags.trace);

    if (!flags.headless) std::fputs("note: this build has no window backend yet; running headless\n", stderr);
    engine::HeadlessBackend backend;
    engine::Runtime::Options options;
    options.dataDir = flags.dataDir;
    options.assetRoots = {QH_GENERATED_ASSETS, QH_SOURCE_ASSETS};
    engine::Runtime runtime(options, backend, backend, backend);

    if (!flags.script.empty()) runtime.SetScript(engine::ScriptRunner::FromFile(flags.script));
    runtime.Start(flags.scene);
    for (long long frame = 0; !flags.frames || frame < *flags.frames; ++frame) {
        if (runtime.CloseRequested()) break;
        runtime.Step();
    }
    engine::Debug::RemoveSink(&console);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quenhollow, a small first-person escape game"};
    Flags flags;
    app.add_flag("--headless", flags.headless, "no window and no sound device; fixed step of 1/60 s");
    app.add_option("--frames", flags.frames, "quit after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", flags.dataDir, "the persistent-data folder");
    app.add_option("--scene", flags.scene, "first scene");
    app.add_option("--script", flags.script, "scripted input, one command a line")->check(CLI::ExistingFile);
    app.add_option("--screenshot", flags.screenshot, "with --frames N: save frame N as PNG, then quit");
    app.add_flag("--trace", flags.trace, "engine trace lines on standard error");
    try {
        app.parse(argc, argv);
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
