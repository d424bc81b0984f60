/*
 * Passes the test support's content hook on to the game's own registration.
 */
#include "engine/core/Registry.h"
#include "game/Register.h"
#include "tests/support/TestContent.h"

namespace qhtest {

void RegisterContent(engine::Registry& registry) { Quenhollow::Register(registry); }

}  // namespace qhtest
