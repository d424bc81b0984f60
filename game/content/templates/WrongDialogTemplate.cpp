// The wrong notice: a short word over everything. It catches no touch, so the dialog that may
// open under it (or the scene) takes the player's touches during its second.
#include "engine/ui/Image.h"
#include "game/content/UiKit.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/WrongDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

constexpr int kNoticeSortingOrder = 20;

}  // namespace

engine::GameObject* BuildWrongDialog() {
    engine::GameObject* root = ui::MakeCanvas("WrongDialog", kNoticeSortingOrder);
    auto* notice = root->AddComponent<WrongDialog>();
    engine::Image* panel = ui::MakePanel(root->transform(), "Panel", engine::Color(0.62f, 0.18f, 0.18f, 0.96f), Vector2(0, 0), Vector2(560, 200));
    panel->raycastTarget = false;
    notice->_message = ui::MakeLabel(panel->transform(), "Message", "Wrong", 80, Vector2(0, 0), Vector2(520, 180));
    notice->_message->bold = true;
    notice->SetEnabled(false);  // ShowAsync switches it on once filled
    return root;
}

}  // namespace Quenhollow::content
