/*
 * Starts one program per address and keeps its process id until it is seen to have ended. Open
 * records only a successful start; ReapFinished polls the records. The destructor polls once more
 * without waiting, so a program still running is left to run.
 */
#include "engine/backends/sdl/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstddef>
#include <cstring>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine::sdl {

UrlOpener::~UrlOpener() { ReapFinished(); }

void UrlOpener::Open(const std::string& url) {
    std::string program = program_;
    std::string address = url;
    // posix_spawnp takes non-const argument strings, hence the local copies; the list must end in
    // null.
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        // The spawn call returns its error number instead of setting errno.
        Debug::LogError("Cannot open " + url + ": " + program_ + " could not be started (" + std::strerror(error) + ")");
        return;
    }
    running_.push_back(Running{pid, url});
}

void UrlOpener::ReapFinished() {
    // The index moves on only past a running program: erasing entry 1 of three puts the old entry
    // 2 at index 1, to be checked next.
    for (size_t i = 0; i < running_.size();) {
        int status = 0;
        const pid_t done = waitpid(running_[i].pid, &status, WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        if (done == running_[i].pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
                Debug::LogError("Cannot open " + running_[i].url + ": " + program_ + " ended with status " +
                                std::to_string(WEXITSTATUS(status)));
            } else if (WIFSIGNALED(status)) {
                Debug::LogError("Cannot open " + running_[i].url + ": " + program_ + " was stopped by signal " +
                                std::to_string(WTERMSIG(status)));
            }
        }
        // Ended, or no longer ours to wait for (done == -1): forget it either way.
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine::sdl
