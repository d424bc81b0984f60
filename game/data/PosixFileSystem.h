/*
 * Declares the file operations that the settings code calls through the FileSystem interface. A
 * save uses them in a fixed order: Create, Write, Sync and Close on a temporary file, then Rename
 * over the real one and SyncFolder on its folder.
 */
#pragma once
#include "game/data/FileSystem.h"

namespace Quenhollow {

// The file system of the machine, through the POSIX calls.
class PosixFileSystem final : public FileSystem {
public:
    std::optional<std::string> ReadFile(const std::string& path) override;
    bool Exists(const std::string& path) override;
    bool IsRegularFile(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    Handle Create(const std::string& path) override;
    void Write(const Handle& file, std::string_view bytes) override;
    void Sync(const Handle& file) override;
    void Close(const Handle& file) override;
    void SyncFolder(const std::string& folder) override;
};

}  // namespace Quenhollow
