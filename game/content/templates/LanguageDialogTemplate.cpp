// The language dialog: its heading and one button for each language, each named in its own
// language. OK is English and Cancel Japanese.
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/LanguageDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildLanguageDialog() {
    const DialogWindow frame = MakeDialogWindow("LanguageDialog", Vector2(1000, 520));
    auto* dialog = frame.root->AddComponent<LanguageDialog>();
    dialog->_message = ui::MakeLabel(frame.window, "LanguageHeading", "", 48, Vector2(0, 150), Vector2(900, 100));
    dialog->_message->bold = true;
    dialog->_okButton =
        ui::MakeButton(frame.window, "LanguageEnglishButton", "English", Vector2(-210, -60), Vector2(360, 130), 44);
    dialog->_cancelButton =
        ui::MakeButton(frame.window, "LanguageJapaneseButton", "日本語", Vector2(210, -60), Vector2(360, 130), 44);
    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
