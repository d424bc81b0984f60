// The confirmation dialog: the question, Cancel on the left and OK on the right.
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/ConfirmDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildConfirmDialog() {
    const DialogWindow frame = MakeDialogWindow("ConfirmDialog", Vector2(1100, 560));
    auto* dialog = frame.root->AddComponent<ConfirmDialog>();
    dialog->_message = ui::MakeLabel(frame.window, "Message", "", 42, Vector2(0, 90), Vector2(980, 260));
    dialog->_cancelButton =
        ui::MakeButton(frame.window, "ConfirmCancelButton", "Cancel", Vector2(-220, -170), Vector2(340, 110));
    ui::Localize(ui::CaptionOf(dialog->_cancelButton), {"Cancel", "キャンセル"});
    dialog->_okButton = ui::MakeButton(frame.window, "ConfirmOkButton", "OK", Vector2(220, -170), Vector2(340, 110));
    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
