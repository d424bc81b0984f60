#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Process-wide facts of the running application and the hook for start-up routines.
class Application {
public:
    // The persistent-data folder; created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); dataPathReady_ = false; }
    // Default folder: $XDG_DATA_HOME/quenhollow, else ~/.local/share/quenhollow.
    static std::string DefaultDataPath();

    // Routines that run once, in registration order, before the first scene is loaded. Game code
    // registers them with a static BeforeSceneLoad object.
    static void RegisterBeforeSceneLoad(std::function<void()> routine);
    static void RunBeforeSceneLoad();  // called by the runtime; runs each routine once

    // Opens an address in the user's browser (headless: traced only). Set by the backend.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

private:
    static std::vector<std::function<void()>>& Routines();
    static inline std::string dataPath_;
    static inline bool dataPathReady_ = false;
    static inline bool routinesRan_ = false;
    static inline bool quitRequested_ = false;
    static inline std::function<void(const std::string&)> urlOpener_;

public:
    // Tests run start-up routines again in a fresh world.
    static void ResetBeforeSceneLoadForTests() { routinesRan_ = false; }
};

// Registers a start-up routine at static initialisation:  static BeforeSceneLoad reg{&Fn};
struct BeforeSceneLoad {
    explicit BeforeSceneLoad(std::function<void()> routine) { Application::RegisterBeforeSceneLoad(std::move(routine)); }
};

}  // namespace engine
