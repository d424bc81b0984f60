#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Task.h"
#include "game/data/GameInfo.h"
#include "game/data/SceneSingleton.h"
#include "game/data/Spot.h"
#include "game/dialogs/IPlay.h"
#include "game/play/OneGame.h"

namespace Quenhollow {

// The stage scene's manager: the touch gate, the start of a play, the countdown, the warp, and
// the puzzle rules (inventory, locks, scenario events, the clear sequence). The dialogs see it
// only as their IPlay.
class GameManager : public SceneSingleton<GameManager>, public IPlay {
public:
    // Set by the scene
    engine::GameObject* _fPSController = nullptr;      // the player rig
    std::vector<engine::GameObject*> _spotObjList;     // the eight spot markers, by Spot number
    std::shared_ptr<GameInfo> _GISO;                   // the designer parameters
    engine::GameObject* _pickupItemParent = nullptr;   // the inventory bar

    OneGame oneGame;  // the per-play state, in place before any component of the scene starts

    // True when target is nearer to the rig than maxObjClickDistance and no overlay flag is set.
    bool ClickEnable(const engine::Vector3& target) const;
    // Whether a drag turns the view: as ClickEnable with the rig's position, and never while an
    // ad covers the screen (the ad takes the whole pointer).
    bool LookEnable(const engine::Vector3& rigPosition) const;
    // Places the player at a spot (the warp).
    void MovePlayerPosition(Spot spot);

    void ItemPickedup(int32_t pickedItemId) override;
    void ItemConsumption(int32_t pickedItemId);
    // True when the lock's event was recorded before the call; otherwise opens it if it can.
    bool ItemUnlock(int32_t lockedItemId) override;
    bool AlreadAnsweredChk(int32_t questionItemId) const override;
    void ScenarioUnlock(int32_t scenarioEventId) override;

    // What else the dialogs ask of the play.
    void SetFlag(PlayFlag flag, bool on) override;
    bool IsScenarioUnlocked(int32_t scenarioEventId) const override;
    const std::optional<std::string>& HintText() const override { return oneGame.HintText; }
    void SetHintText(std::string hint) override { oneGame.HintText = std::move(hint); }
    engine::Transform& InventoryBar() const override;

    // Adds elapsed play time; called every frame of a running play.
    void CalcPlayTime(float deltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Task<> StartSequence();
    void IntervalProc();
    // The marker of spot; throws naming the spot when the list has none for it.
    const engine::GameObject* SpotMarker(Spot spot) const;
    static engine::Task<> MoveToClearScene();
    bool playing_ = false;  // warped to the first spot and neither cleared nor over
};

}  // namespace Quenhollow
