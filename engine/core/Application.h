#pragma once
#include <functional>
#include <string>

namespace engine {

// The facts of one running application, as its runtime keeps them.
struct ApplicationState {
    std::string name;      // names the default data folder
    std::string dataPath;  // empty: the default folder
    bool dataPathReady = false;
    bool quitRequested = false;
    std::function<void(const std::string&)> urlOpener;  // the platform's; set by the runtime

    // The running runtime's (the runtime defines this); throws when there is none.
    static ApplicationState& Current();
};

// Static face of the running application.
class Application {
public:
    // The persistent-data folder; created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Default folder for an application: $XDG_DATA_HOME/NAME, else ~/.local/share/NAME.
    static std::string DefaultDataPath(const std::string& applicationName);

    // Opens an address in the user's browser through the platform (traced first).
    static void OpenURL(const std::string& url);

    static void Quit() { ApplicationState::Current().quitRequested = true; }
    static bool quitRequested() { return ApplicationState::Current().quitRequested; }
};

}  // namespace engine
