#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace Quenhollow {

// A restart like the clear scene's, without an ad: hide the restart button, then load the stage
// 0.5 s after the game's clock has been set going again.
class InterstatialController : public engine::Component {
public:
    // Hides the restart button.
    void SceneLoadProc();
    // Sets the time scale to 1 and loads the stage 0.5 s later, unless this controller goes first.
    void NextSceneLoad();

    // Set by the scene
    engine::GameObject* restartButton = nullptr;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    static engine::Task<> NextSceneLoadAsync(engine::CancellationToken token);
};

}  // namespace Quenhollow
