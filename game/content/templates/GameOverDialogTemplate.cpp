// The game-over dialog: its own heading and line, Retry (plays again) and Title (to the title).
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/GameOverDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

}  // namespace

engine::GameObject* BuildGameOverDialog() {
    const DialogWindow frame = MakeDialogWindow("GameOverDialog", Vector2(1000, 560));
    auto* dialog = frame.root->AddComponent<GameOverDialog>();
    ui::MakeLabel(frame.window, "Heading", "Game Over", 72, Vector2(0, 150), Vector2(900, 120))->bold = true;
    ui::MakeLabel(frame.window, "Message", "Time is up. The facility stays sealed.", 36, Vector2(0, 30),
                  Vector2(900, 100));
    dialog->_okButton = ui::MakeButton(frame.window, "GameOverRetryButton", "Retry", Vector2(-200, -170), Vector2(300, 100));
    dialog->_cancelButton =
        ui::MakeButton(frame.window, "GameOverTitleButton", "Title", Vector2(200, -170), Vector2(300, 100));
    dialog->SetEnabled(false);  // ShowAsync switches it on
    return frame.root;
}

}  // namespace Quenhollow::content
