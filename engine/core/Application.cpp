#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Trace.h"

namespace engine {

std::string Application::DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quenhollow";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/quenhollow";
    }
    return "./quenhollow-data";
}

const std::string& Application::persistentDataPath() {
    if (dataPath_.empty()) dataPath_ = DefaultDataPath();
    if (!dataPathReady_) {
        std::error_code ec;
        std::filesystem::create_directories(dataPath_, ec);
        if (ec) Debug::LogError("Cannot create the data folder " + dataPath_ + ": " + ec.message());
        dataPathReady_ = true;
    }
    return dataPath_;
}

void Application::OpenURL(const std::string& url) {
    Trace::Line("open url " + url);
    if (urlOpener_) urlOpener_(url);
}

}  // namespace engine
