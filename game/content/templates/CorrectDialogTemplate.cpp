// The right notice: a short word over everything. It catches no touch, so the dialog that may
// open under it (or the scene) takes the player's touches during its second.
#include "engine/ui/Image.h"
#include "game/content/UiKit.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/CorrectDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

constexpr int kNoticeSortingOrder = 20;

}  // namespace

engine::GameObject* BuildCorrectDialog() {
    engine::GameObject* root = ui::MakeCanvas("CorrectDialog", kNoticeSortingOrder);
    auto* notice = root->AddComponent<CorrectDialog>();
    engine::Image* panel = ui::MakePanel(root->transform(), "Panel", ui::palette::Accent, Vector2(0, 0), Vector2(560, 200));
    panel->raycastTarget = false;
    notice->_message = ui::MakeLabel(panel->transform(), "Message", "Right", 80, Vector2(0, 0), Vector2(520, 180));
    notice->_message->bold = true;
    notice->SetEnabled(false);  // ShowAsync switches it on once filled
    return root;
}

}  // namespace Quenhollow::content
