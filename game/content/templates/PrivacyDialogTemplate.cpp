// The consent dialog: the title, the explanation with the privacy policy's address, the
// advertising section with its consent switch, and Accept. Sized so both languages' texts show in
// full on any screen from 4:3 to wider, at any size.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/PrivacyDialog.h"

namespace Quenhollow::content {
namespace {

using engine::TextAnchor;
using engine::Vector2;

constexpr float kTextWidth = 1300.0f;
constexpr int kBodyFont = 30;

}  // namespace

engine::GameObject* BuildPrivacyDialog() {
    const DialogWindow frame = MakeDialogWindow("PrivacyDialog", Vector2(1400, 1000));
    engine::Transform* window = frame.window;
    auto* dialog = frame.root->AddComponent<PrivacyDialog>();

    dialog->_titleText = ui::MakeLabel(window, "PrivacyTitle", "Data Privacy Consent", 48, Vector2(0, 435),
                                       Vector2(kTextWidth, 80));
    dialog->_titleText->bold = true;
    dialog->_privacyInfoText = ui::MakeLabel(window, "PrivacyInfo", "", kBodyFont, Vector2(0, 200),
                                             Vector2(kTextWidth, 370), TextAnchor::UpperLeft);

    ui::MakePanel(window, "Divider", ui::palette::WindowEdge, Vector2(0, 0), Vector2(kTextWidth, 3));
    dialog->_advertisingText = ui::MakeLabel(window, "AdvertisingHeading", "Advertising", 38, Vector2(-300, -50),
                                             Vector2(700, 70), TextAnchor::MiddleLeft);
    dialog->_toggle = ui::MakeToggle(window, "PrivacyToggle", "Consent", Vector2(450, -50), Vector2(400, 76));
    ui::Localize(ui::CaptionOf(dialog->_toggle), {"I consent", "同意する"});
    dialog->_advertisingDetailText = ui::MakeLabel(window, "AdvertisingDetail", "", kBodyFont, Vector2(0, -200),
                                                   Vector2(kTextWidth, 200), TextAnchor::UpperLeft);

    dialog->_acceptButton = ui::MakeButton(window, "PrivacyAcceptButton", "Accept", Vector2(0, -410), Vector2(380, 110), 40,
                                           ui::palette::Accent);
    dialog->_acceptText = ui::CaptionOf(dialog->_acceptButton);

    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
