#include "game/data/UserDataManager.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "game/data/GameData.h"
#include "game/data/Language.h"

namespace Quenhollow {

namespace {

constexpr const char* kFileName = "ConfigUser.json";
constexpr const char* kDefaultSource = "Json/ConfigUser";
// Far more kept files than a player will ever collect; past it the file is left where it is.
constexpr int kMaxKeptFiles = 1000;

GameData::Settings& State() { return GameData::Current().settings; }

std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }

// PATH.broken, then .broken.1, .broken.2, ...: the first free name, so that a kept file is never
// replaced by a later one.
std::string FreeKeptName(FileSystem& files, const std::string& path) {
    const std::string base = path + ".broken";
    if (!files.Exists(base)) return base;
    for (int n = 1; n <= kMaxKeptFiles; ++n) {
        const std::string name = base + "." + std::to_string(n);
        if (!files.Exists(name)) return name;
    }
    throw std::runtime_error("every name up to " + base + "." + std::to_string(kMaxKeptFiles) + " is taken");
}

// Moves whatever is at path to the first free kept name and returns that name.
std::string MoveAside(FileSystem& files, const std::string& path) {
    const std::string kept = FreeKeptName(files, path);
    files.Rename(path, kept);
    return kept;
}

void CloseQuietly(FileSystem& files, const FileSystem::Handle& file) {
    try {
        files.Close(file);
    } catch (const std::exception&) {
        // The save has failed already; that failure is the one reported.
    }
}

void RemoveQuietly(FileSystem& files, const std::string& path) {
    try {
        files.Remove(path);
    } catch (const std::exception&) {
        // A temporary file left behind is removed at the next start.
    }
}

// Writes text to a fresh temporary file beside path, syncs it and renames it over path, so that a
// failure or a crash at any moment leaves either the old file or the new one, never a part.
void ReplaceFile(FileSystem& files, const std::string& path, const std::string& text) {
    const std::string temporary = TemporaryPath(path);
    const FileSystem::Handle file = files.Create(temporary);
    try {
        files.Write(file, text);
        files.Sync(file);
    } catch (const std::exception&) {
        CloseQuietly(files, file);
        RemoveQuietly(files, temporary);
        throw;
    }
    try {
        files.Close(file);
        files.Rename(temporary, path);
    } catch (const std::exception&) {
        RemoveQuietly(files, temporary);
        throw;
    }
    files.SyncFolder(std::filesystem::path(path).parent_path().string());
}

}  // namespace

ConfigUser& UserDataManager::configUser() {
    std::optional<ConfigUser>& record = State().configUser;
    if (!record) throw std::logic_error("UserDataManager: the settings have not been loaded");
    return *record;
}

const ConfigUser& UserDataManager::savedConfigUser() {
    const std::optional<ConfigUser>& record = State().savedConfigUser;
    if (!record) throw std::logic_error("UserDataManager: the settings have not been loaded");
    return *record;
}

bool UserDataManager::ConsentConfirmed() {
    configUser();  // throws before start-up, as every other reader does
    return State().confirmedConsent;
}

void UserDataManager::ConfirmConsent() { State().confirmedConsent = configUser().PrivacyAccept; }

void UserDataManager::UseFileSystemForTests(FileSystem& fileSystem) { State().testFileSystem = &fileSystem; }

ConfigUser UserDataManager::ParseSettings(std::string_view text, std::string_view source) {
    // Blank text and a bare null are refused here too: every reader expects a record after start-up.
    return engine::json::ReadObject<ConfigUser>(text, source);
}

std::string UserDataManager::FilePath() { return engine::Application::persistentDataPath() + "/" + kFileName; }

FileSystem& UserDataManager::Files() {
    GameData::Settings& state = State();
    return state.testFileSystem != nullptr ? *state.testFileSystem : state.machine;
}

void UserDataManager::SyncJsonToClient(const std::string& defaultConfigUserData) {
    LoadRecord(defaultConfigUserData);
    ConfirmConsent();  // the consent as read is the confirmed one
    // Legal data, kept as stored; but every text of the play is looked up by it, so the player
    // and the log learn why the dialogs will not open, and how to mend it.
    const int32_t language = configUser().Language;
    if (language != static_cast<int32_t>(Language::English) && language != static_cast<int32_t>(Language::Japanese)) {
        engine::Debug::LogError("The settings hold the language " + std::to_string(language) +
                                ", which the game does not have (0 English, 1 Japanese); the texts of the play "
                                "cannot be shown until a language is chosen in Config");
    }
}

void UserDataManager::LoadRecord(const std::string& defaultConfigUserData) {
    const std::string path = FilePath();
    ClearTemporaryFile();

    std::string problem;  // why the file on disk cannot be used; empty when it can or there is none
    std::optional<std::string> fileText;
    try {
        fileText = Files().ReadFile(path);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    GameData::Settings& state = State();
    if (fileText) {
        try {
            state.configUser = ParseSettings(*fileText, path);
            state.savedConfigUser = state.configUser;
            return;  // the file is not rewritten
        } catch (const engine::json::JsonError& e) {
            problem = e.what();
        }
    }

    // A broken default text stops start-up before the player's file is touched.
    state.configUser = ParseSettings(defaultConfigUserData, kDefaultSource);
    state.savedConfigUser = state.configUser;
    // An unusable file would stop or reset every later start: keep it for the player, or, when even
    // that fails, leave it alone and never save over it.
    if (!problem.empty() && !KeepBrokenFile(problem)) return;
    if (state.saveBlockedBy) return;  // said once already, at the temporary file
    try {
        // The file holds the default text itself, not a rewritten form of it.
        ReplaceFile(Files(), path, defaultConfigUserData + "\n");
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The settings file cannot be written (") + e.what() +
                                "); the game plays with the default settings, but they will not be kept");
    }
}

void UserDataManager::ClearTemporaryFile() {
    const std::string temporary = TemporaryPath(FilePath());
    FileSystem& files = Files();
    if (!files.Exists(temporary)) return;
    if (files.IsRegularFile(temporary)) {
        // A save cut short leaves its temporary file behind; the settings file itself is still whole.
        RemoveQuietly(files, temporary);
        return;
    }
    // A folder, a link or the like would make every save fail, or write where it points.
    std::string kept;
    try {
        kept = MoveAside(files, temporary);
    } catch (const std::exception& e) {
        State().saveBlockedBy = temporary + " is in the way and could not be moved aside";
        engine::Debug::LogError("Something other than a file is at " + temporary + ", where the settings are saved first, " +
                                "and it could not be moved aside (" + e.what() + "); the settings will not be saved");
        return;
    }
    engine::Debug::LogError("Something other than a file was at " + temporary + ", where the settings are saved first; " +
                            "it was kept as " + kept + " so that the settings can be saved");
}

bool UserDataManager::KeepBrokenFile(const std::string& reason) {
    const std::string path = FilePath();
    std::string kept;
    try {
        kept = MoveAside(Files(), path);
    } catch (const std::exception& e) {
        State().saveBlockedBy = path + " could not be used and is left as it is";
        engine::Debug::LogError("The settings file could not be used (" + reason + ") nor kept aside (" + e.what() +
                                "); it is left as it is, and the default settings are used but not saved");
        return false;
    }
    engine::Debug::LogError("The settings file could not be used (" + reason + "); it was kept as " + kept +
                            " and the default settings are used");
    return true;
}

bool UserDataManager::WriteFile(const std::string& txt) {
    std::optional<ConfigUser> record;
    if (txt.empty()) {
        record = configUser();
        // A consent toggled in an open consent dialog but not accepted stays off the disk.
        record->PrivacyAccept = State().confirmedConsent;
    }
    std::string text = record ? engine::json::WriteCompact(*record) : txt;
    text += '\n';
    const std::string path = FilePath();
    if (const std::optional<std::string>& blocked = State().saveBlockedBy) {
        engine::Debug::LogError("The settings were not saved: " + *blocked +
                                "; the change stays in effect until the game ends");
        return false;
    }
    try {
        ReplaceFile(Files(), path, text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The settings could not be saved (") + e.what() +
                                "); the change stays in effect until the game ends");
        return false;
    }
    if (record) State().savedConfigUser = record;
    return true;
}

}  // namespace Quenhollow
