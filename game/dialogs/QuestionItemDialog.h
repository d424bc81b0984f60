#pragma once
#include <array>
#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// The dialog of a number lock: the question, ten digit keys, Enter and Cancel. Enter compares the
// typed digits with the lock's code; right or wrong, every answer closes the dialog. A solved lock
// shows its solved message and only Cancel.
class QuestionItemDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/QuestionItemDialog/QuestionItemDialogPrefab";

    QuestionItemDialog() = default;

    // Opens the dialog for the lock; ends once the answer has been acted on and the dialog is gone.
    static engine::Task<> ShowAsync(int32_t questionItemId);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Offers the hint of the object opened last (confirmation, consent, rewarded ad) and returns
    // at once; the offer goes on when the dialog closes.
    void ShowRewardConfirm();

    // Set by the scene
    engine::Button* _enterButton = nullptr;
    engine::Button* _cancelButton = nullptr;
    engine::Button* _hintButton = nullptr;       // hidden while playing
    engine::Button* _hintOfferButton = nullptr;  // the visible control of the hint offer
    engine::Text* _description = nullptr;
    engine::InputField* _inputField = nullptr;

    int32_t questionItemid = 0;  // the lock shown

    // Set by the scene
    engine::Image* _dialogPanelImage = nullptr;
    engine::Button* _number0_Button = nullptr;
    engine::Button* _number1_Button = nullptr;
    engine::Button* _number2_Button = nullptr;
    engine::Button* _number3_Button = nullptr;
    engine::Button* _number4_Button = nullptr;
    engine::Button* _number5_Button = nullptr;
    engine::Button* _number6_Button = nullptr;
    engine::Button* _number7_Button = nullptr;
    engine::Button* _number8_Button = nullptr;
    engine::Button* _number9_Button = nullptr;

private:
    void Start() override;
    static engine::Task<> ShowRewardConfirmDialog();

    // The digit keys, key n at index n.
    std::array<engine::Button*, 10> NumberButtons() const;
    // Appends the digit while the field holds fewer than the lock's most digits; a full field
    // takes nothing and stays silent.
    void SetNumberToInputField(int32_t num);
    // Shows or hides Enter, the digit keys and the field; Cancel and the hint button stay as they are.
    static void SetUIVisible(QuestionItemDialog* _dialog, bool flg);
};
