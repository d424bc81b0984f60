#pragma once
#include <functional>
#include <string>

namespace engine {

// Process-wide facts of the running application.
class Application {
public:
    // The persistent-data folder; created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); dataPathReady_ = false; }
    // Default folder: $XDG_DATA_HOME/quenhollow, else ~/.local/share/quenhollow.
    static std::string DefaultDataPath();

    // Opens an address in the user's browser (headless: traced only). Set by the backend.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

private:
    static inline std::string dataPath_;
    static inline bool dataPathReady_ = false;
    static inline bool quitRequested_ = false;
    static inline std::function<void(const std::string&)> urlOpener_;
};

}  // namespace engine
