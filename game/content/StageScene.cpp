// The stage scene "Quenhollow_Stage01": the facility's eight rooms with the puzzle's objects, the
// player rig, the game manager, the head-up display and the sound.
#include <string>

#include "game/content/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fps/FirstPersonController.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/ads/AdMobRewardedManager.h"
#include "game/ads/RewardController.h"
#include "game/content/AudioRig.h"
#include "game/content/stage/StageHud.h"
#include "game/content/stage/StageLayout.h"
#include "game/content/stage/StageMood.h"
#include "game/content/stage/StageObjects.h"
#include "game/data/Const.h"
#include "game/data/GameInfo.h"
#include "game/play/CameraZoomController.h"
#include "game/play/GameManager.h"
#include "game/play/OutlinePostEffect.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow::content {
namespace {

using engine::GameObject;
using engine::Vector3;

// The player: the body and look controller on the rig, the camera at eye height below it.
GameObject* BuildPlayerRig(const stage::SpotLayout& start) {
    GameObject* rig = GameObject::Create("FPSController");
    rig->transform()->localPosition = start.position;
    rig->transform()->localRotation = engine::quat::Euler(0.0f, start.yawDeg, 0.0f);
    rig->AddComponent<engine::CharacterController>();
    auto* controller = rig->AddComponent<engine::FirstPersonController>();

    GameObject* eye = GameObject::Create("MainCamera", rig->transform());
    eye->transform()->localPosition = Vector3(0.0f, stage::kEyeHeight, 0.0f);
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
    // The view turns only while a touch would be allowed.
    controller->clickGate = [](const Vector3& rigPosition) { return RequireGameManager().ClickEnable(rigPosition); };
    return rig;
}

}  // namespace

void BuildStageScene() {
    content::BuildAudioRig();

    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The rewarded ads of the hint offer; the reward handlers are there for events to bind.
    GameObject* ads = GameObject::Create("AdMobRewardedManager");
    ads->AddComponent<AdMobRewardedManager>();
    ads->AddComponent<RewardController>();
    manager->_GISO = GameInfo::Load();

    const auto& spots = stage::SpotLayouts();
    for (const stage::SpotLayout& spot : spots) {
        GameObject* marker = GameObject::Create("SpotMarker_No0" + std::to_string(static_cast<int>(spot.spot) + 1));
        marker->transform()->localPosition = spot.position;
        marker->transform()->localRotation = engine::quat::Euler(0.0f, spot.yawDeg, 0.0f);
        manager->_spotObjList.push_back(marker);

        GameObject* room = stage::BuildRoom(spot);
        stage::BuildSpotObjects(spot.spot, room->transform());
        stage::BuildSpotMood(spot.spot, room->transform());
    }

    manager->_fPSController = BuildPlayerRig(spots.front());
    manager->_pickupItemParent = stage::BuildHud();
}

}  // namespace Quenhollow::content
