// The hint dialog: the earned hint on a window, and OK.
#include "game/ads/HintDialog.h"
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildHintDialog() {
    const DialogWindow frame = MakeDialogWindow("HintDialog", Vector2(1160, 620));
    auto* dialog = frame.root->AddComponent<HintDialog>();
    dialog->_message = ui::MakeLabel(frame.window, "HintMessage", "", 36, Vector2(0, 60), Vector2(1040, 380));
    dialog->_okButton = ui::MakeButton(frame.window, "HintOkButton", "OK", Vector2(0, -220), Vector2(320, 100));
    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
