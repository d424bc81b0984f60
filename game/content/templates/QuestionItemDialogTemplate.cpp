// The number-code dialog: picture and question on the left; on the right the entry field over a
// keypad (1 to 9 in three rows, then 0 and Enter), Cancel below it, and the hint offer below the
// question (the original hint button stays hidden; the offer button in its place is the one
// players press).
#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/content/templates/DialogWindow.h"
#include "game/content/templates/Templates.h"
#include "game/dialogs/QuestionItemDialog.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

constexpr float kPadX = 420.0f;     // centre of the keypad column
constexpr float kKeyStep = 190.0f;  // distance between key centres
const Vector2 kKeySize(170, 110);

engine::Button* MakeKey(engine::Transform* window, int digit, Vector2 at) {
    return ui::MakeButton(window, "Number" + std::to_string(digit) + "Button", std::to_string(digit), at, kKeySize, 48);
}

}  // namespace

engine::GameObject* BuildQuestionItemDialog() {
    const DialogWindow frame = MakeDialogWindow("QuestionItemDialog", Vector2(1640, 900));
    engine::Transform* window = frame.window;
    auto* dialog = frame.root->AddComponent<QuestionItemDialog>();

    dialog->_dialogPanelImage = ui::MakePicture(window, "Picture", Vector2(-400, 170), Vector2(660, 400));
    dialog->_description = ui::MakeLabel(window, "Description", "", 32, Vector2(-400, -200), Vector2(700, 300),
                                         engine::TextAnchor::UpperLeft);

    dialog->_inputField = ui::MakeInputField(window, "InputField", Vector2(kPadX, 320), Vector2(560, 100));

    std::array<engine::Button*, 10> keys{};
    for (int digit = 1; digit <= 9; ++digit) {
        const int row = (digit - 1) / 3, column = (digit - 1) % 3;
        keys[static_cast<size_t>(digit)] =
            MakeKey(window, digit, Vector2(kPadX + (column - 1) * kKeyStep, 170 - row * 130.0f));
    }
    keys[0] = MakeKey(window, 0, Vector2(kPadX, 170 - 3 * 130.0f));
    dialog->_number0_Button = keys[0];
    dialog->_number1_Button = keys[1];
    dialog->_number2_Button = keys[2];
    dialog->_number3_Button = keys[3];
    dialog->_number4_Button = keys[4];
    dialog->_number5_Button = keys[5];
    dialog->_number6_Button = keys[6];
    dialog->_number7_Button = keys[7];
    dialog->_number8_Button = keys[8];
    dialog->_number9_Button = keys[9];
    dialog->_enterButton = ui::MakeButton(window, "EnterButton", "Enter", Vector2(kPadX + kKeyStep, 170 - 3 * 130.0f),
                                          kKeySize, 34, ui::palette::Accent);

    dialog->_cancelButton = ui::MakeButton(window, "CancelButton", "Cancel", Vector2(kPadX, -370), Vector2(300, 90));
    dialog->_hintButton = ui::MakeButton(window, "QuestionHintButton", "Hint", Vector2(-400, -370), Vector2(220, 90));
    // Inactive from the start as well, so it never shows for the frame before the dialog's start step.
    dialog->_hintButton->gameObject()->SetActive(false);
    dialog->_hintOfferButton =
        ui::MakeButton(window, "QuestionHintOfferButton", "Hint", Vector2(-400, -370), Vector2(220, 90));

    dialog->SetEnabled(false);  // ShowAsync switches it on once filled
    return frame.root;
}

}  // namespace Quenhollow::content
