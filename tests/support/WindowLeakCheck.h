#pragma once

namespace qhtest {

// A test that opens a window (SDL over X or EGL, fontconfig, the GL driver) ends with leaks inside
// those system libraries, in libdbus, fontconfig and frames of no module, where no suppression by
// name can match. Such a test calls this: under AddressSanitizer its process, and the game windows
// it starts, then skip the leak check at exit. Every other test still reports any leak, so the
// project's own are never hidden.
void SkipLeakCheckForWindowLibraries();

}  // namespace qhtest
