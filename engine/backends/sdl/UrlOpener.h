#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::sdl {

// Opens addresses in the desktop's browser through xdg-open, started directly (no shell, so the
// address is never parsed as a command). A program that cannot be started, or that ends with a
// failure, is logged with the address. Finished programs are collected each frame.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    void Open(const std::string& url);
    // Collects programs that have ended (never waits); logs those that failed.
    void ReapFinished();
    size_t running() const { return running_.size(); }

private:
    struct Running {
        pid_t pid;
        std::string url;
    };
    std::string program_;
    std::vector<Running> running_;
};

}  // namespace engine::sdl
