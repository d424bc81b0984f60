// The sound dialog: a row for the music and one for the effects, each with its step between a
// minus and a plus button, and Back.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/SoundSettingDialog.h"

namespace Quenhollow::content {
namespace {

using engine::TextAnchor;
using engine::Vector2;

// Carries the three parts of a row that the dialog must hold on to. The name label is left out
// because nothing changes it through the dialog. The pointers own nothing.
struct VolumeRow {
    engine::Button* minus;
    engine::Button* plus;
    engine::Text* value;
};

// Builds one row, all parts centred on y so they line up. From x = 80 the parts span 25 to 135
// (minus), 155 to 305 (value) and 325 to 435 (plus), which leaves gaps of 20. The prefix keeps the
// object names of the two rows apart.
VolumeRow MakeVolumeRow(engine::Transform* window, const std::string& prefix, std::vector<std::string> label, float y) {
    engine::Text* name = ui::MakeLabel(window, prefix + "Label", "", 40, Vector2(-250, y), Vector2(340, 100),
                                       TextAnchor::MiddleLeft);
    // Both callers list the English text first and the Japanese second.
    ui::Localize(name, std::move(label));
    VolumeRow row{};
    row.minus = ui::MakeButton(window, prefix + "MinusButton", "−", Vector2(80, y), Vector2(110, 100), 56);
    // Only a backdrop for the value, so it is no touch target. The label made next has the same
    // centre and size.
    ui::MakePanel(window, prefix + "VolumeField", ui::palette::Field, Vector2(230, y), Vector2(150, 100))->raycastTarget =
        false;
    row.value = ui::MakeLabel(window, prefix + "VolumeText", "", 48, Vector2(230, y), Vector2(150, 100));
    row.plus = ui::MakeButton(window, prefix + "PlusButton", "+", Vector2(380, y), Vector2(110, 100), 56);
    return row;
}

}  // namespace

engine::GameObject* BuildSoundSettingDialog() {
    const DialogWindow frame = MakeDialogWindow("SoundSettingDialog", Vector2(1000, 700));
    engine::Transform* window = frame.window;
    auto* dialog = frame.root->AddComponent<SoundSettingDialog>();
    dialog->_message = ui::MakeLabel(window, "SoundHeading", "", 48, Vector2(0, 250), Vector2(900, 100));
    dialog->_message->bold = true;

    // Rows are 100 high: y = 90 covers 40 to 140 and y = -50 covers -100 to 0, so 40 units stay
    // free between them.
    const VolumeRow music = MakeVolumeRow(window, "Bgm", {"Music", "BGM"}, 90);
    dialog->_bgmMinusButton = music.minus;
    dialog->_bgmPlusButton = music.plus;
    dialog->_bgmVolumeText = music.value;
    const VolumeRow effects = MakeVolumeRow(window, "Se", {"Effects", "効果音"}, -50);
    dialog->_seMinusButton = effects.minus;
    dialog->_sePlusButton = effects.plus;
    dialog->_seVolumeText = effects.value;

    dialog->_backButton = ui::MakeButton(window, "SoundBackButton", "Back / 戻る", Vector2(0, -240), Vector2(400, 100), 40,
                                         ui::palette::Accent);
    dialog->_backButtonText = ui::CaptionOf(dialog->_backButton);

    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
