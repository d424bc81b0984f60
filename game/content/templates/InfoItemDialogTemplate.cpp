// The information dialog: the object's picture above its text, OK, and the hint offer (the
// original hint button stays hidden; the offer button in its place is the one players press).
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/InfoItemDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildInfoItemDialog() {
    const DialogWindow frame = MakeDialogWindow("InfoItemDialog", Vector2(1160, 780));
    auto* dialog = frame.root->AddComponent<InfoItemDialog>();
    dialog->_dialogPanelImage = ui::MakePicture(frame.window, "Picture", Vector2(0, 150), Vector2(560, 380));
    dialog->_description = ui::MakeLabel(frame.window, "Description", "", 36, Vector2(0, -135), Vector2(1040, 170));
    dialog->_okButton = ui::MakeButton(frame.window, "InfoOkButton", "OK", Vector2(0, -300), Vector2(320, 100));
    dialog->_hintButton = ui::MakeButton(frame.window, "InfoHintButton", "Hint", Vector2(-420, -300), Vector2(220, 100));
    // Inactive from the start as well, so it never shows for the frame before the dialog's start step.
    dialog->_hintButton->gameObject()->SetActive(false);
    dialog->_hintOfferButton =
        ui::MakeButton(frame.window, "InfoHintOfferButton", "Hint", Vector2(-420, -300), Vector2(220, 100));
    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
