// The message dialog: a letter's text on a tall window, and OK.
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/MessageDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildMessageDialog() {
    const DialogWindow frame = MakeDialogWindow("MessageDialog", Vector2(1300, 880));
    auto* dialog = frame.root->AddComponent<MessageDialog>();
    dialog->_message = ui::MakeLabel(frame.window, "Message", "", 36, Vector2(0, 60), Vector2(1180, 640),
                                     engine::TextAnchor::UpperLeft);
    dialog->_okButton = ui::MakeButton(frame.window, "MessageOkButton", "OK", Vector2(0, -350), Vector2(320, 100));
    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
