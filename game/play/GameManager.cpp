#include "game/play/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/Debug.h"
#include "engine/tasks/SceneLoadAsync.h"
#include "engine/core/Time.h"
#include "engine/fps/FirstPersonController.h"
#include "engine/physics/CharacterController.h"
#include "engine/rx/Interval.h"
#include "engine/tasks/CancellationTokenOnDestroy.h"
#include "engine/tasks/Waits.h"
#include "game/audio/AudioManager.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/Const.h"
#include "game/data/DataLookup.h"
#include "game/data/MasterDataManager.h"
#include "game/data/MasterIds.h"
#include "game/dialogs/PlayRef.h"
#include "game/dialogs/GameOverDialog.h"
#include "game/dialogs/MessageDialog.h"
#include "game/dialogs/PickedupItemIcon.h"
#include "game/dialogs/PickupItemDialog.h"
#include "game/play/CameraZoomController.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

namespace {

constexpr int32_t kClearEvent = static_cast<int32_t>(ScenarioEvent::Clear);

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A scene reference the operation cannot do without.
template <class T>
T& Required(T* reference, const char* what) {
    if (reference == nullptr) throw std::runtime_error(std::string("GameManager: ") + what + " is missing");
    return *reference;
}

// Whole seconds of play time, truncated toward zero, kept inside the 32-bit range (a float beyond
// it has no integer value to truncate to).
int64_t WholeSeconds(float seconds) {
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int64_t>(std::clamp(seconds, -kLimit, kLimit));
}

bool StartupSettled() {
    if (ApplicationEntryPoint::StartupFailure().has_value()) return true;
    for (const auto& [item, set] : ApplicationEntryPoint::InitializedList())
        if (!set) return false;
    return true;
}

}  // namespace

bool GameManager::LookEnable(const engine::Vector3& rigPosition) const {
    return !engine::AdService::Current().AdOnScreen() && ClickEnable(rigPosition);
}

bool GameManager::ClickEnable(const engine::Vector3& target) const {
    const engine::GameObject& rig = Required(_fPSController, "the player rig (_fPSController)");
    const GameInfo& params = Required(_GISO.get(), "the designer parameters (_GISO)");
    if (!(engine::vec::Distance(rig.transform()->position(), target) < params.maxObjClickDistance)) return false;
    return !oneGame.NowLetterOpenFlg && !oneGame.NowItemOpenFlg && !oneGame.NowMapOpenFlg &&
           !oneGame.NowMouseHoverOnUI && !oneGame.NowClearFlg && !oneGame.NowGameOverFlg;
}

// ---------------------------------------------------------------- what the dialogs see

PlayRef FindPlay() { return PlayRef(GameManager::Instance()); }

void GameManager::SetFlag(PlayFlag flag, bool on) {
    switch (flag) {
        case PlayFlag::LetterOpen:
            oneGame.NowLetterOpenFlg = on;
            break;
        case PlayFlag::ItemOpen:
            oneGame.NowItemOpenFlg = on;
            break;
    }
}

bool GameManager::IsScenarioUnlocked(int32_t scenarioEventId) const {
    return Contains(oneGame.NowUnlockedScenarios, scenarioEventId);
}

engine::Transform& GameManager::InventoryBar() const {
    return *Required(_pickupItemParent, "the inventory bar (_pickupItemParent)").transform();
}

// ---------------------------------------------------------------- start, tick, warp

void GameManager::Start() { StartSequence().Forget(); }

engine::Task<> GameManager::StartSequence() {
    // Before the wait below, which would otherwise wait on this very flag.
    ApplicationEntryPoint::SetInitializedFlg(InitItem::TimelineManager, true);

    // The countdown; a cleared play drops every tick, so its time freezes.
    engine::Interval(Required(_GISO.get(), "the designer parameters (_GISO)").intervalNum)
        .Where([this](const int64_t&) { return !Contains(oneGame.NowUnlockedScenarios, kClearEvent); })
        .Subscribe([this](const int64_t&) { IntervalProc(); })
        .AddTo(this);

    oneGame.InitInfo();

    // Ends quietly if the scene goes first. A failed start-up will never set its flag, so the
    // wait also ends when the data layer reports the failure. That failure is logged once where it
    // happens; the play just does not start.
    co_await engine::WaitUntil(&StartupSettled, engine::GetCancellationTokenOnDestroy(this));
    if (ApplicationEntryPoint::StartupFailure()) co_return;

    engine::Debug::Log("Intialize Complete");
    MovePlayerPosition(Spot::No01);
    playing_ = true;
}

void GameManager::Update() {
    if (playing_ && !oneGame.NowClearFlg && !oneGame.NowGameOverFlg) CalcPlayTime(engine::Time::deltaTime);
}

void GameManager::CalcPlayTime(float deltaTime) { oneGame.CountTime += deltaTime; }

void GameManager::IntervalProc() {
    if (oneGame.NowGameOverFlg) return;
    // Wider than 32 bits, so that no time limit, however far below zero, wraps round to a large rest.
    const int64_t rest = static_cast<int64_t>(Required(_GISO.get(), "the designer parameters (_GISO)").limitTime) -
                         WholeSeconds(oneGame.CountTime);
    oneGame.RemainTime = static_cast<int32_t>(std::clamp<int64_t>(rest, 0, std::numeric_limits<int32_t>::max()));
    if (oneGame.RemainTime.Value() < 1) {
        oneGame.NowGameOverFlg = true;
        GameOverDialog::ShowAsync().Forget();
    }
}

void GameManager::MovePlayerPosition(Spot spot) {
    engine::GameObject& rig = Required(_fPSController, "the player rig (_fPSController)");
    auto& body = Required(rig.GetComponent<engine::CharacterController>(), "the rig's CharacterController");
    auto& controller = Required(rig.GetComponent<engine::FirstPersonController>(), "the rig's FirstPersonController");

    body.SetEnabled(false);  // so that placing the rig is not undone by the body
    const engine::GameObject& marker = Required(SpotMarker(spot), "the spot marker");
    rig.transform()->SetRotation(marker.transform()->rotation());
    rig.transform()->SetPosition(marker.transform()->position());
    controller.MouseLookInit();
    body.SetEnabled(true);
    Required(rig.GetComponentInChildren<CameraZoomController>(), "the camera's CameraZoomController").InitFOV();
    oneGame.NowSpot = spot;
    RequireAudioManager().PlaySE(AudioInfo::SEList::Warp, 0.0f, true);
}

const engine::GameObject* GameManager::SpotMarker(Spot spot) const {
    const auto index = static_cast<size_t>(static_cast<int32_t>(spot));
    if (index >= _spotObjList.size()) {
        throw std::out_of_range("GameManager: no spot marker for spot " + std::to_string(static_cast<int32_t>(spot)));
    }
    return _spotObjList[index];
}

// ---------------------------------------------------------------- inventory, locks, events

void GameManager::ItemPickedup(int32_t pickedItemId) {
    oneGame.NowPickedUpItemIds.push_back(pickedItemId);
    PickedupItemIcon::ShowAsync(pickedItemId).Forget();
}

void GameManager::ItemConsumption(int32_t pickedItemId) {
    for (PickedupItemIcon* icon : InventoryBar().gameObject()->GetComponentsInChildren<PickedupItemIcon>()) {
        // An icon consumed earlier this frame is still in the bar until the frame ends; it
        // must not stand in for a second copy of the same item.
        if (icon->id != pickedItemId || icon->gameObject()->IsDestroyRequested()) continue;
        engine::Object::Destroy(icon->gameObject());
        break;
    }
    auto& held = oneGame.NowPickedUpItemIds;
    if (auto it = std::find(held.begin(), held.end(), pickedItemId); it != held.end()) held.erase(it);
}

bool GameManager::ItemUnlock(int32_t lockedItemId) {
    const LockedItemMaster& record = DataLookup::Record<LockedItemMaster>(lockedItemId);
    if (Contains(oneGame.NowUnlockedScenarios, record.ScenarioEventId)) return true;
    if (!record.NeedPickedItemIds) {
        throw std::out_of_range("LockedItemMaster " + std::to_string(record.Id) + ": the record has no NeedPickedItemIds");
    }
    const std::vector<int32_t>& needed = *record.NeedPickedItemIds;
    for (int32_t id : needed)
        if (!Contains(oneGame.NowPickedUpItemIds, id)) return false;
    if (needed.empty()) return false;  // an object that needs nothing never opens
    InventoryBar();  // checked before anything changes: the opening must not stop half-way

    oneGame.NowUnlockedScenarios.push_back(record.ScenarioEventId);
    for (int32_t id : needed) ItemConsumption(id);
    return false;
}

bool GameManager::AlreadAnsweredChk(int32_t questionItemId) const {
    const QuestionItemMaster& record = DataLookup::Record<QuestionItemMaster>(questionItemId);
    return Contains(oneGame.NowUnlockedScenarios, record.ScenarioEventId);
}

void GameManager::ScenarioUnlock(int32_t scenarioEventId) {
    oneGame.NowUnlockedScenarios.push_back(scenarioEventId);
    const ScenarioEventMaster& event = DataLookup::Record<ScenarioEventMaster>(oneGame.NowUnlockedScenarios.back());
    switch (static_cast<EventType>(event.EventType)) {
        case EventType::Letter: {
            const LetterMaster& letter = DataLookup::Record<LetterMaster>(event.EventTypeId);
            MessageDialog::ShowAsync(DataLookup::Text(letter, letter.Description, "Description")).Forget();
            break;
        }
        case EventType::PickedItem:
            PickupItemDialog::ShowAsync(event.EventTypeId).Forget();
            break;
        case EventType::Clear:
            MoveToClearScene().Forget();
            break;
        default:
            break;  // an unknown kind stays recorded and does nothing
    }
}

engine::Task<> GameManager::MoveToClearScene() {
    // Runs to its end even if the stage goes meanwhile, so it reaches the managers through Instance.
    RequireGameManager().oneGame.NowClearFlg = true;
    RequireAudioManager().StopBGM(AudioInfo::Source::BGM1);
    co_await engine::Delay(1.2f);
    RequireAudioManager().PlaySE(AudioInfo::SEList::Open_Exit_Door, 0.0f, true);
    co_await engine::Delay(2.5f);
    engine::LoadSceneAsync(Const::sceneNameDict.at(SceneName::Clear)).Forget();
}

}  // namespace Quenhollow
