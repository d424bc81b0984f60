// The back-to-title dialog: the question, Cancel on the left and OK on the right.
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/TitleBackDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildTitleBackDialog() {
    const DialogWindow frame = MakeDialogWindow("TitleBackDialog", Vector2(1000, 520));
    auto* dialog = frame.root->AddComponent<TitleBackDialog>();
    dialog->_message = ui::MakeLabel(frame.window, "Message", "", 44, Vector2(0, 80), Vector2(900, 220));
    dialog->_cancelButton =
        ui::MakeButton(frame.window, "TitleBackCancelButton", "Cancel", Vector2(-200, -150), Vector2(300, 100));
    dialog->_okButton = ui::MakeButton(frame.window, "TitleBackOkButton", "OK", Vector2(200, -150), Vector2(300, 100));
    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
