// The title scene. Filled in as the title's components arrive.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Quenhollow::content {
namespace {

void BuildTitleScene() { engine::GameObject::Create("TitleRoot"); }

const engine::SceneRegistration registration{"Quenhollow_Title", &BuildTitleScene};

}  // namespace
}  // namespace Quenhollow::content
