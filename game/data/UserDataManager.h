#pragma once
#include <string>
#include <string_view>

#include "game/data/ConfigUser.h"
#include "game/data/FileSystem.h"

namespace Quenhollow {

// Holds the one settings record (in the run's GameData) and keeps it in "ConfigUser.json" in the
// persistent-data folder, the only state the game keeps on the device. Whatever is wrong with that
// file or its folder, the game plays on: with the defaults, and without saving when it cannot.
class UserDataManager {
public:
    UserDataManager() = delete;

    // The current settings. Throws std::logic_error before start-up has loaded them.
    static ConfigUser& configUser();
    // The settings as the file holds them: as read at start-up, or as last saved from the record.
    // A dialog that closes without confirming a change goes back to these.
    static const ConfigUser& savedConfigUser();

    // The consent to advertising as read at start-up or last confirmed with ConfirmConsent: what
    // the hint offer goes by and what every save writes, whatever an open consent dialog's toggle
    // holds in the record meanwhile.
    static bool ConsentConfirmed();
    // The consent dialog's Accept: the record's PrivacyAccept becomes the confirmed consent.
    static void ConfirmConsent();

    // Start-up: reads the settings file, or, when there is none, takes the default text and writes
    // it as the new file. A file that cannot be read or holds no settings record is moved aside as
    // ConfigUser.json.broken (then .broken.1, .broken.2, ...) and the defaults are used; so is
    // anything but a regular file at ConfigUser.json.tmp, which saves go through. Throws
    // only when the default text itself is no settings record.
    static void SyncJsonToClient(const std::string& defaultConfigUserData);

    // Saves txt, or the current record in compact form when txt is "", followed by a line feed; the
    // record is saved with the confirmed consent, not with an unconfirmed one. The
    // old file is replaced only once the new one is completely on disk. A save that fails is logged
    // and leaves the file as it was; the record in memory keeps its values. True when saved.
    static bool WriteFile(const std::string& txt);

    // One settings text read with every check of a start-up, without touching the disk. Throws
    // engine::json::JsonError, prefixed with source, when it is no settings record.
    static ConfigUser ParseSettings(std::string_view text, std::string_view source);

    // Tests route every file operation of the run through fileSystem, which must outlive its use.
    static void UseFileSystemForTests(FileSystem& fileSystem);

private:
    static std::string FilePath();
    static FileSystem& Files();
    // Moves an unusable settings file aside; false (with the file left alone) when it cannot.
    static bool KeepBrokenFile(const std::string& reason);
    // SyncJsonToClient without taking the consent and checking the language.
    static void LoadRecord(const std::string& defaultConfigUserData);
    // Removes a temporary file left by a save cut short, and moves anything else in its place
    // aside as ConfigUser.json.tmp.broken (.1, ...); when that fails, nothing is saved in this run.
    static void ClearTemporaryFile();
};

}  // namespace Quenhollow
