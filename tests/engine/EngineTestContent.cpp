#include "tests/support/TestContent.h"

namespace qhtest {

// The engine's tests build their own scenes and templates.
void RegisterContent(engine::Registry&) {}

}  // namespace qhtest
