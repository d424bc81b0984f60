#include "game/data/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Quenhollow {

namespace {

[[noreturn]] void ThrowError(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), "Cannot " + what + " " + path);
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "of another kind";
}

// Closes the descriptor on every way out of ReadFile.
class DescriptorCloser {
public:
    explicit DescriptorCloser(int fd) : fd_(fd) {}
    ~DescriptorCloser() { ::close(fd_); }
    DescriptorCloser(const DescriptorCloser&) = delete;
    DescriptorCloser& operator=(const DescriptorCloser&) = delete;

private:
    int fd_;
};

}  // namespace

std::optional<std::string> PosixFileSystem::ReadFile(const std::string& path) {
    // Non-blocking, so that a FIFO in the file's place cannot hold the game up before fstat refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowError("open", path);
    }
    const DescriptorCloser closer(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowError("inspect", path);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(path + " is not a regular file (" + KindOf(info.st_mode) + ")");

    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowError("read", path);
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    // Anything but "nothing there" counts as taken, so that nothing is ever overwritten on a guess.
    // A file where a folder of the path should be leaves nothing there either.
    return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool PosixFileSystem::IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowError("rename " + from + " to", to);
}

void PosixFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowError("remove", path);
}

FileSystem::Handle PosixFileSystem::Create(const std::string& path) {
    // Non-blocking: opening a FIFO for writing would otherwise wait for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) ThrowError("create", path);
    return Handle{fd, path};
}

void PosixFileSystem::Write(const Handle& file, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.descriptor, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowError("write", file.path);
        }
        done += static_cast<size_t>(n);
    }
}

void PosixFileSystem::Sync(const Handle& file) {
    if (::fsync(file.descriptor) != 0) ThrowError("flush", file.path);
}

void PosixFileSystem::Close(const Handle& file) {
    // On Linux the descriptor is released even when close reports an error; never retry it.
    if (::close(file.descriptor) != 0) ThrowError("close", file.path);
}

void PosixFileSystem::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace Quenhollow
