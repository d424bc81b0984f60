/*
 * Subscribes to touches once on waking, so presses reach the log without a per-frame update.
 */
#include "game/play/TouchTest.h"

#include "engine/core/Debug.h"
#include "game/play/TouchInput.h"

namespace Quenhollow {

void TouchTest::Awake() {
    SubscribeTouches(this, [] { engine::Debug::Log("タッチした"); });
}

void TouchTest::DownTest() { engine::Debug::Log("タッチした！"); }

}  // namespace Quenhollow
