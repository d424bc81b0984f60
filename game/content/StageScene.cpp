// The stage scene "Quenhollow_Stage01": the facility's eight rooms with the puzzle's objects, the
// player rig, the game manager, the head-up display and the sound.
#include <exception>
#include <string>

#include "game/content/Scenes.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fps/FirstPersonController.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/ads/AdMobRewardedManager.h"
#include "game/ads/RewardController.h"
#include "game/content/AudioRig.h"
#include "game/content/stage/StageHud.h"
#include "game/content/stage/RoomBuilder.h"
#include "game/content/stage/StageRooms.h"
#include "game/data/Const.h"
#include "game/data/GameInfo.h"
#include "game/data/StageLoadFailure.h"
#include "game/play/CameraZoomController.h"
#include "game/play/GameManager.h"
#include "game/play/OutlinePostEffect.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow::content {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kEyeHeight = 1.6f;  // the camera above the rig's feet

// The player: the body and look controller on the rig, the camera at eye height below it.
GameObject* BuildPlayerRig(const stage::Room& start) {
    GameObject* rig = GameObject::Create("FPSController");
    rig->transform()->localPosition = start.MarkerPosition();
    rig->transform()->localRotation = engine::quat::Euler(0.0f, start.marker.yaw, 0.0f);
    rig->AddComponent<engine::CharacterController>();
    auto* controller = rig->AddComponent<engine::FirstPersonController>();

    GameObject* eye = GameObject::Create("MainCamera", rig->transform());
    eye->transform()->localPosition = Vector3(0.0f, kEyeHeight, 0.0f);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 60.0f;
    eye->AddComponent<CameraZoomController>();
    auto* outline = eye->AddComponent<OutlinePostEffect>();
    outline->Post_Outline = std::make_shared<const engine::Shader>("Post_Outline");
    outline->DrawSimple = std::make_shared<const engine::Shader>("DrawSimple");

    controller->m_Camera = camera;
    // The view turns only while a touch would be allowed and no ad covers the screen.
    controller->clickGate = [](const Vector3& rigPosition) { return RequireGameManager().LookEnable(rigPosition); };
    return rig;
}

}  // namespace

void BuildStageScene() {
    const std::shared_ptr<GameInfo> params = GameInfo::Load();

    // Every room is read and checked before anything is built: a mistake in a room file leaves no
    // half-built stage, only the way back to the title, which shows what went wrong.
    stage::StageRooms rooms;
    try {
        rooms = stage::LoadStageRooms(stage::RoomChecks::FromGame(params->maxObjClickDistance));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The stage did not load: ") + e.what());
        StageLoadFailure::Set(e.what());
        engine::SceneManager::LoadScene(Const::sceneNameDict.at(SceneName::Title));
        return;
    }
    StageLoadFailure::Clear();

    content::BuildAudioRig();
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The rewarded ads of the hint offer; the reward handlers are there for events to bind.
    GameObject* ads = GameObject::Create("AdMobRewardedManager");
    ads->AddComponent<AdMobRewardedManager>();
    ads->AddComponent<RewardController>();
    manager->_GISO = params;
    for (const stage::Room& room : rooms) {
        GameObject* marker = GameObject::Create("SpotMarker_" + stage::SpotName(room.spot));
        marker->transform()->localPosition = room.MarkerPosition();
        marker->transform()->localRotation = engine::quat::Euler(0.0f, room.marker.yaw, 0.0f);
        manager->_spotObjList.push_back(marker);
        stage::BuildRoom(room);
    }
    manager->_fPSController = BuildPlayerRig(rooms.front());
    manager->_pickupItemParent = stage::BuildHud();
}

}  // namespace Quenhollow::content
