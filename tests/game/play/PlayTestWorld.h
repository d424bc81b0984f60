#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/data/GameInfo.h"
#include "game/play/GameManager.h"
#include "game/play/OneGame.h"
#include "tests/support/TestWorld.h"

namespace qhtest {

// A headless world for the play: the game's real start-up over the shipped tables, then either the
// real stage scene or a small play scene whose designer values the test chooses.
//
// The play scene: the audio rig, a game manager with `params`, a player rig "Rig" at (-5, 0, -5)
// (character controller, first-person controller gated by the game manager, camera "Eye" 1.6 m up
// with the zoom), eight spot markers 10 m apart along +X (marker i at (10 i, 0, 0) facing 30 i
// degrees) and an inventory bar "Bar" on a canvas.
class PlayTestWorld : public TestWorld {
protected:
    void SetUp() override;

    // Before a Start...: the settings file the start-up reads.
    void WriteSettings(int language);
    void StartPlayScene();
    void StartStage();
    // Sets the data flag back to false, so the play stays in its starting state (no warp, no play
    // time) while the tick runs. Call before the first Step.
    void HoldStartup();

    Quenhollow::GameManager& gm() const;
    Quenhollow::OneGame& game() const { return gm().oneGame; }
    // The first active object of that name, or null.
    engine::GameObject* Find(const std::string& name) const;
    // Press, release and click on the named object, as the script's "click" does.
    void Click(const std::string& name);
    // Pointer enter or leave on the named object.
    void Hover(const std::string& name, bool entering);
    // Input of one frame through a script: "wheel 0.1", "drag 1 0 1".
    void Input(const std::string& line);

    // True when some active text label of the scene reads exactly text.
    bool SceneShows(const std::string& text) const;
    int CountInstances(const std::string& templatePath) const { return CountTrace("instantiate " + templatePath); }

    // The play scene's designer values; change them before StartPlayScene.
    std::shared_ptr<GameInfo> params;
    // Extra content, built inside the play scene after the standard pieces.
    std::function<void()> extraContent;
    // False: the play scene has no audio rig (it needs the generated sounds and Param/AudioInfo).
    bool withSound = true;

    // The play scene's pieces (null for the stage).
    engine::GameObject* rig = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* bar = nullptr;
    std::vector<engine::GameObject*> markers;

private:
    void BuildPlayScene();
};

}  // namespace qhtest
