// The clear scene "Quenhollow_Clear", for now a camera and a caption: the end of the play leads
// somewhere. Its vignette fade and restart come with the clear scene's own components.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/content/UiKit.h"
#include "game/data/Const.h"

namespace Quenhollow::content {
namespace {

void BuildClearScene() {
    auto* camera = engine::GameObject::Create("ClearCamera")->AddComponent<engine::Camera>();
    camera->isMain = true;
    engine::GameObject* canvas = ui::MakeCanvas("ClearCanvas", 0);
    ui::MakeLabel(canvas->transform(), "ClearLabel", "Clear", 96, engine::Vector2(0, 0), engine::Vector2(800, 200));
}

const engine::SceneRegistration registration{Const::sceneNameDict.at(SceneName::Clear), &BuildClearScene};

}  // namespace
}  // namespace Quenhollow::content
