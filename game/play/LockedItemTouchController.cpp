/*
 * Opens the lock's dialog on a touch and waits for it to close, then shows the opened look if the
 * lock's scenario event is recorded.
 */
#include "game/play/LockedItemTouchController.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/DataLookup.h"
#include "game/dialogs/LockedItemDialog.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

engine::Task<> LockedItemTouchController::ShowDialog(engine::Ref<LockedItemTouchController> self) {
    co_await LockedItemDialog::ShowAsync(static_cast<int32_t>(self->lockedItem));
    // The handle is tested again after the wait, before any member is reached through it.
    if (!self) co_return;  // the scene went while the dialog was open
    engine::Debug::Log("Close LockedItem Dialog");
    self->AlreadyOpenedDisp();
}

void LockedItemTouchController::AlreadyOpenedDisp() {
    const int32_t event = DataLookup::Record<LockedItemMaster>(static_cast<int32_t>(lockedItem)).ScenarioEventId;
    // The recorded event decides, not the dialog's result, so closing it on a still locked object
    // changes nothing.
    if (!RequireGameManager().IsScenarioUnlocked(event)) return;
    if (_OpenedObj == nullptr) throw std::runtime_error("LockedItemTouchController: " + name() + ": _OpenedObj is not set");
    _OpenedObj->SetActive(true);
}

}  // namespace Quenhollow
