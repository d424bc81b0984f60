#pragma once
#include <sys/types.h>

#include <ostream>
#include <string>

namespace qhtest {

// Somewhere for a test window to open on a machine without a screen (CI runs as root with no
// display): a private Xvfb server, or SDL's offscreen driver (EGL, no X at all). Sets DISPLAY and
// SDL_VIDEODRIVER for the test's process while it lives.
class VirtualDisplay {
public:
    enum class Kind { Xvfb, Offscreen };

    // Throws std::runtime_error when Xvfb cannot be started.
    explicit VirtualDisplay(Kind kind);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    static const char* Name(Kind kind) { return kind == Kind::Xvfb ? "Xvfb" : "Offscreen"; }
    // Readable test names in GoogleTest's output.
    friend void PrintTo(Kind kind, std::ostream* out) { *out << Name(kind); }

private:
    pid_t server_ = -1;
};

}  // namespace qhtest
