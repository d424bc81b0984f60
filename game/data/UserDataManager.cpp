#include "game/data/UserDataManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Quenhollow {

namespace {

constexpr const char* kFileName = "ConfigUser.json";
constexpr const char* kDefaultSource = "Json/ConfigUser";

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), "Cannot " + what + " " + path);
}

void WriteAll(int fd, const std::string& text, const std::string& path) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError("write", path);
        }
        done += static_cast<size_t>(n);
    }
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes text to a fresh temporary file beside path, syncs it and renames it over path, so a crash
// at any moment leaves either the old file or the new one, never a partial one.
void ReplaceFile(const std::string& path, const std::string& text, const std::function<void()>& beforeReplace) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowFileError("create", temp);
    try {
        WriteAll(fd, text, temp);
        if (::fsync(fd) != 0) ThrowFileError("flush", temp);
        const int closed = ::close(fd);
        fd = -1;
        if (closed != 0) ThrowFileError("close", temp);
        if (beforeReplace) beforeReplace();
        if (::rename(temp.c_str(), path.c_str()) != 0) ThrowFileError("replace", path);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    SyncFolder(std::filesystem::path(path).parent_path().string());
}

}  // namespace

ConfigUser& UserDataManager::configUser() {
    if (!configUser_) throw std::logic_error("UserDataManager: the settings have not been loaded");
    return *configUser_;
}

std::string UserDataManager::FilePath() { return engine::Application::persistentDataPath() + "/" + kFileName; }

std::optional<std::string> UserDataManager::ReadFile() {
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

void UserDataManager::SyncJsonToClient(const std::string& defaultConfigUserData) {
    if (const std::optional<std::string> fileText = ReadFile()) {
        const std::string source = FilePath();
        std::optional<engine::json::Value> document;
        std::string problem;
        try {
            document = engine::json::ParseText(*fileText, source);
            if (document->is_null()) problem = source + ": holds only null";
        } catch (const engine::json::JsonError& e) {
            problem = e.what();
        }
        if (problem.empty()) {
            // Well-formed JSON of the wrong shape still stops start-up, and the file stays as it is.
            ConfigUser record;
            try {
                ConfigUser::Fields().Read(*document, record);
            } catch (const engine::json::JsonError& e) {
                throw engine::json::JsonError(source + ": " + e.what());
            }
            configUser_ = std::move(record);
            return;
        }
        // A file cut short by a crash (or otherwise unreadable as JSON) would stop every later
        // start-up; keep it for inspection and start over as on a first start.
        KeepBrokenFile(problem);
    }
    configUser_ = engine::json::ReadObject<ConfigUser>(defaultConfigUserData, kDefaultSource);
    // The file holds the default text itself, not a rewritten form of it.
    WriteFile(defaultConfigUserData);
}

void UserDataManager::KeepBrokenFile(const std::string& reason) {
    const std::string path = FilePath();
    const std::string kept = path + ".broken";
    std::filesystem::rename(path, kept);  // replaces an older broken copy
    engine::Debug::LogError("The settings file could not be read (" + reason + "); it was kept as " + kept +
                            " and the default settings are used");
}

void UserDataManager::WriteFile(const std::string& txt) {
    std::string text = txt.empty() ? engine::json::WriteCompact(configUser()) : txt;
    text += '\n';
    ReplaceFile(FilePath(), text, beforeReplaceHook_);
}

void UserDataManager::ResetForTests() {
    configUser_.reset();
    beforeReplaceHook_ = nullptr;
}

}  // namespace Quenhollow
