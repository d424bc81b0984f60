// The locked-object dialog: the object's picture above the outcome's text, and OK.
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/LockedItemDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildLockedItemDialog() {
    const DialogWindow frame = MakeDialogWindow("LockedItemDialog", Vector2(1160, 780));
    auto* dialog = frame.root->AddComponent<LockedItemDialog>();
    dialog->_dialogPanelImage = ui::MakePicture(frame.window, "Picture", Vector2(0, 150), Vector2(560, 380));
    dialog->_description = ui::MakeLabel(frame.window, "Description", "", 36, Vector2(0, -135), Vector2(1040, 170));
    dialog->_okButton = ui::MakeButton(frame.window, "LockedOkButton", "OK", Vector2(0, -300), Vector2(320, 100));
    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
