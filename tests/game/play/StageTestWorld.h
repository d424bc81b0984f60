#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/game/play/PlayTestWorld.h"

namespace qhtest {

// The real stage scene, started by the game's start-up in the language asked for.
class StageTestWorld : public PlayTestWorld {
protected:
    // Runs the stage up to its first warp (to the Corridor).
    void StartStageIn(int language = 0) {
        WriteSettings(language);
        StartStage();
        Step(3);
        ASSERT_EQ(CountLog("Intialize Complete"), 1);
    }
    // Any object of that name, active or not, or null.
    static engine::GameObject* FindAny(const std::string& name) {
        for (const auto& go : engine::SceneManager::GetActiveScene()->objects())
            if (go->IsAlive() && go->name() == name) return go.get();
        return nullptr;
    }
    int Touches() const { return CountLog("タッチした"); }
    // Lets the touch throttle of every object run out.
    void PastThrottle() { Step(31); }
};

}  // namespace qhtest
