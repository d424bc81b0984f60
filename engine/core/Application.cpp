/*
 * Resolves the data folder on first request and forwards addresses to the platform, with its state
 * in the current ApplicationState.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Trace.h"

namespace engine {

std::string Application::DefaultDataPath(const std::string& applicationName) {
    // An empty variable counts as unset; otherwise the folder would land at the root of the file
    // system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/" + applicationName;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/" + applicationName;
    }
    return "./" + applicationName + "-data";
}

void Application::SetPersistentDataPath(std::string path) {
    ApplicationState& app = ApplicationState::Current();
    app.dataPath = std::move(path);
    // Makes the next persistentDataPath call create the new folder; an empty path brings back the
    // default.
    app.dataPathReady = false;
}

const std::string& Application::persistentDataPath() {
    ApplicationState& app = ApplicationState::Current();
    if (app.dataPath.empty()) app.dataPath = DefaultDataPath(app.name);
    if (!app.dataPathReady) {
        std::error_code ec;
        std::filesystem::create_directories(app.dataPath, ec);
        if (ec) Debug::LogError("Cannot create the data folder " + app.dataPath + ": " + ec.message());
        // Set even after a failure, so the error is logged once per path set and creation is not
        // retried on each call.
        app.dataPathReady = true;
    }
    return app.dataPath;
}

void Application::OpenURL(const std::string& url) {
    Trace::Line("open url " + url);
    const ApplicationState& app = ApplicationState::Current();
    if (app.urlOpener) app.urlOpener(url);
}

}  // namespace engine
