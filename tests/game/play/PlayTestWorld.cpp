/*
 * Builds a small play scene in code and gives tests short ways to act in it and look at it. SetUp
 * prepares the game's parameters; a test may then change these or the scene's options before it
 * starts the scene, which runs BuildPlayScene through the registered builder. Clicks and hovers go
 * straight to the event system, while Input feeds a script to the runtime and steps it.
 */
#include "tests/game/play/PlayTestWorld.h"

#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fps/FirstPersonController.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/content/AudioRig.h"
#include "game/content/UiKit.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/MasterDataManager.h"
#include "game/data/StageLoadFailure.h"
#include "game/data/UserDataManager.h"
#include "game/play/CameraZoomController.h"
#include "game/play/InventoryBarLayout.h"
#include "game/play/SceneManagers.h"

namespace qhtest {

using Quenhollow::ApplicationEntryPoint;

void PlayTestWorld::SetUp() {
    TestWorld::SetUp();
    // Shared with the game manager when the scene is built, not copied, so both see the same
    // values.
    params = std::make_shared<GameInfo>();
    params->limitTime = 600;
    params->intervalNum = 1000;
    params->maxObjClickDistance = 5.0f;
    params->FOV_MAXZOOM = 20.0f;
    params->FOV_NOR = 60.0f;
    params->CAMERA_ZOOM_SPEED = 1.0f;
    params->TOLERANCE_MOUSE_WHEEL = 0.01f;
}

void PlayTestWorld::WriteSettings(int language) {
    // The stream is a temporary, so the file is complete and closed when the statement ends. An
    // existing file is replaced.
    std::ofstream(dataDir / "ConfigUser.json", std::ios::binary)
        << "{\"Language\":" << language << ",\"BGMVolume\":8,\"SeVolume\":8,\"PrivacyAccept\":false}\n";
}

void PlayTestWorld::StartPlayScene() {
    engine::SceneManager::RegisterScene("PlayTestScene", [this] { BuildPlayScene(); });
    runtime->Start("PlayTestScene");
}

void PlayTestWorld::StartStage() { runtime->Start("Quenhollow_Stage01"); }

// Marks the loading of the master data as not done, for tests of what happens while startup is
// still waiting.
void PlayTestWorld::HoldStartup() { ApplicationEntryPoint::SetInitializedFlg(InitItem::LoadMasterData, false); }

void PlayTestWorld::BuildPlayScene() {
    using engine::GameObject;
    using engine::Vector3;
    if (withSound) Quenhollow::content::BuildAudioRig();
    auto* manager = GameObject::Create("GameManager")->AddComponent<Quenhollow::GameManager>();
    manager->_GISO = params;

    rig = GameObject::Create("Rig");
    // Away from all the markers, which stand on z = 0, so a warp to any spot visibly moves the
    // player.
    rig->transform()->localPosition = Vector3(-5, 0, -5);
    rig->AddComponent<engine::CharacterController>();
    auto* look = rig->AddComponent<engine::FirstPersonController>();
    GameObject* eye = GameObject::Create("Eye", rig->transform());
    eye->transform()->localPosition = Vector3(0, 1.6f, 0);
    camera = eye->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->fieldOfView = 45.0f;  // a scene value the first warp replaces
    eye->AddComponent<Quenhollow::CameraZoomController>();
    look->m_Camera = camera;
    // Looks the manager up at each click instead of keeping a pointer to it.
    look->clickGate = [](const Vector3& p) { return Quenhollow::RequireGameManager().LookEnable(p); };
    manager->_fPSController = rig;

    // Drops the pointers of a scene built earlier by the same test; they would otherwise shift the
    // new markers to higher indexes.
    markers.clear();
    // The index is the spot's number. Position and turn both differ from marker to marker, so a
    // test can tell where a warp led: marker 3 stands at x = 30, turned by 90 degrees.
    for (int i = 0; i < 8; ++i) {
        GameObject* marker = GameObject::Create("Marker" + std::to_string(i));
        marker->transform()->localPosition = Vector3(10.0f * static_cast<float>(i), 0, 0);
        marker->transform()->localRotation = engine::quat::Euler(0, 30.0f * static_cast<float>(i), 0);
        markers.push_back(marker);
    }
    manager->_spotObjList = markers;

    GameObject* canvas = Quenhollow::content::ui::MakeCanvas("Hud", 0);
    bar = Quenhollow::content::ui::MakePanel(canvas->transform(), "Bar", engine::Color(0, 0, 0, 0.5f),
                                             engine::Vector2(0, -470), engine::Vector2(1100, 140))
              ->gameObject();
    bar->AddComponent<Quenhollow::InventoryBarLayout>();
    manager->_pickupItemParent = bar;

    // Runs last, so that added content can find the manager, the rig and the bar in place.
    if (extraContent) extraContent();
}

Quenhollow::GameManager& PlayTestWorld::gm() const {
    return Quenhollow::RequireGameManager();
}

engine::GameObject* PlayTestWorld::Find(const std::string& name) const {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // Gives null both when no scene is active and when the active one has no active object of that
    // name.
    return scene != nullptr ? scene->FindActive(name) : nullptr;
}

void PlayTestWorld::Click(const std::string& name) {
    engine::GameObject* go = Find(name);
    // ASSERT leaves just this helper; the calling test records the failure and goes on with its
    // next line.
    ASSERT_NE(go, nullptr) << "no active object named " << name;
    engine::EventSystem::Click(go);
}

void PlayTestWorld::Hover(const std::string& name, bool entering) {
    engine::GameObject* go = Find(name);
    ASSERT_NE(go, nullptr) << "no active object named " << name;
    engine::EventSystem::Hover(go, entering);
}

void PlayTestWorld::Input(const std::string& line) {
    runtime->SetScript(engine::ScriptRunner::FromText(line));
    // The script takes effect as the frame runs, so the step is part of the call and the caller
    // needs none of its own.
    Step();
}

bool PlayTestWorld::SceneShows(const std::string& text) const {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene == nullptr) return false;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        for (engine::Text* label : root->GetComponentsInChildren<engine::Text>())
            if (label->text == text) return true;
    return false;
}

}  // namespace qhtest
