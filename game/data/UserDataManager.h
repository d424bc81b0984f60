#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/data/ConfigUser.h"

namespace Quenhollow {

// Holds the one settings record and keeps it in "ConfigUser.json" in the persistent-data folder,
// the only state the game keeps on the device.
class UserDataManager {
public:
    UserDataManager() = delete;

    // The current settings. Throws std::logic_error before start-up has loaded them.
    static ConfigUser& configUser();

    // Start-up: reads the settings file, or, when there is none (or it holds no usable JSON), takes
    // the default text and writes it as the new file.
    static void SyncJsonToClient(const std::string& defaultConfigUserData);

    // Saves txt, or the current record in compact form when txt is "", followed by a line feed.
    // The old file is replaced only once the new one is completely on disk.
    static void WriteFile(const std::string& txt);

    // Tests start from no record.
    static void ResetForTests();
    // Tests interrupt a save here: after the new text is on disk, before it replaces the old file.
    static void SetBeforeReplaceHookForTests(std::function<void()> hook) { beforeReplaceHook_ = std::move(hook); }

private:
    static std::string FilePath();
    // The whole file, or none when it cannot be opened or read (nothing is logged).
    static std::optional<std::string> ReadFile();
    // Moves an unreadable settings file aside and says so in the log.
    static void KeepBrokenFile(const std::string& reason);

    static inline std::optional<ConfigUser> configUser_;
    static inline std::function<void()> beforeReplaceHook_;
};

}  // namespace Quenhollow
