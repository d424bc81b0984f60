// An inventory icon: a small framed picture, placed by the inventory bar it is put under.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiKit.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/PickedupItemIcon.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildPickedupItemIcon() {
    engine::GameObject* root = engine::CreateUIObject("PickedupItemIcon");
    ui::Place(root, Vector2(0, 0), Vector2(120, 120));
    root->AddComponent<engine::Image>()->color = ui::palette::ButtonFace;
    auto* icon = root->AddComponent<PickedupItemIcon>();
    icon->_okButton = root->AddComponent<engine::Button>();
    icon->_dialogPanelImage = ui::MakePicture(root->transform(), "Picture", Vector2(0, 0), Vector2(104, 104));
    icon->SetEnabled(false);  // ShowAsync switches it on once filled
    return root;
}

}  // namespace Quenhollow::content
