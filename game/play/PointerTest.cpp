/*
 * Writes one fixed log line per drag event, ignoring its data.
 */
#include "game/play/PointerTest.h"

#include "engine/core/Debug.h"

namespace Quenhollow {

void PointerTest::OnDrag(const engine::PointerEventData&) { engine::Debug::Log("ドラッグね"); }

}  // namespace Quenhollow
