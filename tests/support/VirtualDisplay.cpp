/*
 * Gives a test process somewhere to open windows by setting environment variables that SDL and X
 * clients read, and removes them again on destruction. For the Xvfb kind the constructor starts a
 * child server and blocks until the server has written its display number into a pipe, so a window
 * can be opened as soon as the object exists. server_ stays at -1 when there is no child, and the
 * destructor tells the two kinds apart by it.
 */
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "tests/support/WindowLeakCheck.h"

extern char** environ;

namespace qhtest {

VirtualDisplay::VirtualDisplay(Kind kind) {
    SkipLeakCheckForWindowLibraries();
    if (kind == Kind::Offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return;
    }
    // Xvfb picks a free display number itself and writes it to the pipe (-displayfd).
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const std::string fd = std::to_string(fds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = "Xvfb", displayfd = "-displayfd", screen = "-screen", zero = "0", size = "1280x720x24",
                nolisten = "-nolisten", tcp = "tcp";
    char* argv[] = {program.data(), displayfd.data(), const_cast<char*>(fd.c_str()), screen.data(), zero.data(),
                    size.data(), nolisten.data(), tcp.data(), nullptr};
    const int error = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own copy of the write end, or read() below would never see end of
    // file when the server dies early.
    close(fds[1]);
    if (error != 0) {
        close(fds[0]);
        server_ = -1;
        throw std::runtime_error(std::string("cannot start Xvfb (Debian package xvfb): ") + std::strerror(error));
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number may arrive in pieces, so bytes are gathered up to the newline. A wait of 10
    // seconds without data, end of file or an error leaves the loop without one.
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        // A destructor does not run for an object whose constructor throws, so the child is
        // stopped and reaped here.
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        server_ = -1;
        throw std::runtime_error("Xvfb started but did not report a display");
    }
    number.resize(number.find('\n'));
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("SDL_VIDEODRIVER");
    if (server_ <= 0) return;
    unsetenv("DISPLAY");
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace qhtest
