#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/data/MasterIds.h"
#include "game/play/SpotTouchController.h"

namespace engine {
class GameObject;
}

namespace Quenhollow {

// An object that opens with the items its record needs. It glows while the player stands at its
// spot; a touch opens its dialog, and once the dialog has closed on an opened object the opened
// look is shown.
class LockedItemTouchController : public SpotTouchController {
public:
    // Set by the scene
    LockedItem lockedItem = LockedItem::Item01;
    engine::GameObject* _OpenedObj = nullptr;  // the opened look, hidden in the scene until then

protected:
    void OnAllowedTouch() override { ShowDialog(this).Forget(); }

private:
    void AlreadyOpenedDisp();
    // Waits for the dialog, so it holds the component only through a handle.
    static engine::Task<> ShowDialog(engine::Ref<LockedItemTouchController> self);
};

}  // namespace Quenhollow
