#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Quenhollow {

// The few file operations the settings file needs, one call per step of a save, so that tests can
// make any single step fail. Every failure throws an exception whose message names the step and
// the path.
class FileSystem {
public:
    // A file opened for writing by Create; the path is kept for error messages.
    struct Handle {
        int descriptor = -1;
        std::string path;
    };

    virtual ~FileSystem() = default;

    // The whole content of the regular file at path, or none when nothing is there (also when a
    // folder on the way is missing or is a file). Never blocks: anything but a regular file (a
    // folder, a FIFO, a device) fails, and so does a file that cannot be opened or read.
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    // Whether anything at all, even a dangling link, is at path.
    virtual bool Exists(const std::string& path) = 0;
    // Whether a regular file itself (not a link to one) is at path.
    virtual bool IsRegularFile(const std::string& path) = 0;
    // Moves from to to, replacing whatever is at to.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Removes the entry at path; nothing there is not a failure.
    virtual void Remove(const std::string& path) = 0;

    // The steps of writing a new file: create (or truncate) it for writing, write all of bytes,
    // sync it to the disk, close it. Close releases the handle even when it reports a failure.
    virtual Handle Create(const std::string& path) = 0;
    virtual void Write(const Handle& file, std::string_view bytes) = 0;
    virtual void Sync(const Handle& file) = 0;
    virtual void Close(const Handle& file) = 0;
    // Makes a rename inside folder durable. Best effort: the renamed file is in place either way.
    virtual void SyncFolder(const std::string& folder) = 0;
};

}  // namespace Quenhollow
