/*
 * Filters the frame stream down to frames where the key goes down, so holding it consumes once. A
 * throw is logged and the stream goes on.
 */
#include "game/play/TestProc.h"

#include "engine/input/Input.h"
#include "engine/rx/EveryUpdate.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

void TestProc::Awake() {
    engine::EveryUpdate(this)
        .Where([](const engine::Unit&) { return engine::Input::GetKeyDown(kKey); })
        .Subscribe([](const engine::Unit&) { RunLogged([] { RequireGameManager().ItemConsumption(0); }); })
        .AddTo(this);
}

}  // namespace Quenhollow
