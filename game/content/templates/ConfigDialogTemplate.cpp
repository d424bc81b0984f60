// The settings menu: its heading over a column of four buttons. The template's captions name both
// languages, so they read right for a stored language the game has no texts for.
#include "engine/ui/Image.h"
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/ConfigDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

constexpr Vector2 kButtonSize{560, 104};
constexpr float kButtonStep = 130.0f;

}  // namespace

engine::GameObject* BuildConfigDialog() {
    const DialogWindow frame = MakeDialogWindow("ConfigDialog", Vector2(820, 840));
    engine::Transform* window = frame.window;
    auto* dialog = frame.root->AddComponent<ConfigDialog>();
    dialog->_message = ui::MakeLabel(window, "ConfigHeading", "", 52, Vector2(0, 330), Vector2(720, 100));
    dialog->_message->bold = true;

    const auto button = [&](const char* name, const char* caption, int row) {
        return ui::MakeButton(window, name, caption, Vector2(0, 170 - row * kButtonStep), kButtonSize, 40);
    };
    dialog->_languageButton = button("LanguageButton", "Language / 言語", 0);
    dialog->_soundButton = button("SoundButton", "Sound / サウンド", 1);
    dialog->_privacyButton = button("PrivacyButton", "Privacy / プライバシー", 2);
    dialog->_backButton = ui::MakeButton(window, "ConfigBackButton", "Back / 戻る", Vector2(0, -320), Vector2(400, 100), 40,
                                         ui::palette::Accent);
    dialog->_languageButtonText = ui::CaptionOf(dialog->_languageButton);
    dialog->_soundButtonText = ui::CaptionOf(dialog->_soundButton);
    dialog->_privacyButtonText = ui::CaptionOf(dialog->_privacyButton);
    dialog->_backButtonText = ui::CaptionOf(dialog->_backButton);

    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
