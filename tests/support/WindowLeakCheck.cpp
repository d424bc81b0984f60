#include "tests/support/WindowLeakCheck.h"

#include <cstdlib>
#include <string>

namespace {
bool skipLeakCheck = false;
}  // namespace

// Asked by LeakSanitizer at exit (each CTest test runs in a process of its own); unused otherwise.
extern "C" int __lsan_is_turned_off() { return skipLeakCheck ? 1 : 0; }

namespace qhtest {

void SkipLeakCheckForWindowLibraries() {
    skipLeakCheck = true;
    // Game processes started from here read it at their start; a later flag wins over an earlier one.
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string value = std::string(options != nullptr ? options : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", value.c_str(), 1);
}

}  // namespace qhtest
