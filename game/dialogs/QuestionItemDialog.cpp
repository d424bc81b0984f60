/*
 * Runs a number lock from opening to outcome. ShowAsync looks up the lock's record, shows either
 * the question or the solved message, and waits for Enter or Cancel, while the digit keys wired in
 * Start append to the input field. The answer is judged only after that wait: a right code unlocks
 * the lock's scenario event, a wrong one shows a notice. The play's ItemOpen flag is held while
 * the dialog waits and released before the outcome. The hint offer runs as a separate task that
 * nobody here waits for.
 */
#include "game/dialogs/QuestionItemDialog.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "game/dialogs/CorrectDialog.h"
#include "engine/core/Ref.h"
#include "game/ads/HintOffer.h"
#include "game/dialogs/DialogKit.h"
#include "game/dialogs/LanguageTexts.h"
#include "game/dialogs/WrongDialog.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> QuestionItemDialog::ShowAsync(int32_t questionItemId) {
    DialogFlagGuard flag(PlayFlag::ItemOpen);
    // Solved or not is decided once, here, and not looked at again while the dialog is open.
    const bool alreadyAnswered = flag.Play().AlreadAnsweredChk(questionItemId);
    PlaySE(SE::ItemOpen);

    DialogInstance<QuestionItemDialog> dialog = co_await OpenDialog<QuestionItemDialog>(TemplatePath, &flag);
    // Set before a key can be used: SetNumberToInputField finds the lock's digit limit through
    // this id.
    dialog->questionItemid = questionItemId;
    const QuestionItemMaster& record = DataLookup::Record<QuestionItemMaster>(dialog->questionItemid);
    // Code and event id are copied out here, so nothing after the wait reads the record again.
    const std::optional<std::string> answer = record.AnswerNumStr;
    const int32_t scenarioEventId = record.ScenarioEventId;

    flag.Play().SetHintText(DataLookup::Text(record, record.Hint, "Hint"));
    // With Enter hidden, a solved lock cannot be answered with OK, so its scenario event is not
    // unlocked a second time from here.
    if (alreadyAnswered) {
        dialog->_description->text = DataLookup::Text(record, record.UnlockedMessage, "UnlockedMessage");
        SetUIVisible(dialog.Get(), false);
    } else {
        dialog->_description->text = DataLookup::Text(record, record.Description, "Description");
        SetUIVisible(dialog.Get(), true);
    }
    dialog->_dialogPanelImage->sprite = PictureAt(record.ImagePath);
    // Digits are appended to what the field holds, so text left in the template would count
    // towards the limit and spoil the comparison.
    dialog->_inputField->text = "";

    const DialogResult result = co_await dialog->ClickResult();

    // Released before the outcome, because the scenario event may open an item dialog that holds
    // ItemOpen through a guard of its own.
    flag.Release();
    // Exact and ordinal: "042" is not "0042", and no input matches a missing code.
    const bool right = result == DialogResult::OK && dialog && answer && dialog->_inputField->text == *answer;
    if (result == DialogResult::Cancel) {
        engine::Debug::Log("キャンセル");
        PlaySE(SE::ItemClose);
    } else if (right) {
        engine::Debug::Log("正解！！");
        CorrectDialog::ShowAsync();
        flag.Play().ScenarioUnlock(scenarioEventId);
        // After the event, on the one effects source: cuts off the opening sound of the
        // letter or item dialog that the event has just opened.
        PlaySE(SE::Question_Answer);
    } else {
        engine::Debug::Log("入力文字が違います");
        WrongDialog::ShowAsync();
        PlaySE(SE::NG);
    }
}

void QuestionItemDialog::CheckReferences() const {
    Required(_enterButton, "QuestionItemDialog._enterButton");
    Required(_cancelButton, "QuestionItemDialog._cancelButton");
    Required(_hintButton, "QuestionItemDialog._hintButton");
    Required(_hintOfferButton, "QuestionItemDialog._hintOfferButton");
    Required(_description, "QuestionItemDialog._description");
    Required(_inputField, "QuestionItemDialog._inputField");
    Required(_dialogPanelImage, "QuestionItemDialog._dialogPanelImage");
    const std::array<engine::Button*, 10> keys = NumberButtons();
    for (size_t n = 0; n < keys.size(); ++n) {
        Required(keys[n], ("QuestionItemDialog._number" + std::to_string(n) + "_Button").c_str());
    }
}

// The handlers hold a weak reference and test it on each press, so one that runs after the dialog
// is destroyed does nothing.
void QuestionItemDialog::Start() {
    CompleteOnClick(_enterButton, DialogResult::OK);
    CompleteOnClick(_cancelButton, DialogResult::Cancel);
    const std::array<engine::Button*, 10> keys = NumberButtons();
    const engine::Ref<QuestionItemDialog> self = this;
    for (int32_t n = 0; n < 10; ++n) {
        OnThrottledClick(keys[static_cast<size_t>(n)], [self, n] {
            if (self) self->SetNumberToInputField(n);
        });
    }
    // The offer button is the game's own: its caption follows the settings language.
    SetButtonCaptionInLanguage(_hintOfferButton, "Hint", "ヒント");
    // The offer runs from the visible offer button; the hint button stays subscribed but hidden.
    OnThrottledClick(_hintOfferButton, [self = engine::Ref<QuestionItemDialog>(this)] {
        if (self) self->ShowRewardConfirm();
    });
    OnThrottledClick(_hintButton, [] { ShowRewardConfirmDialog().Forget(); });
    _hintButton->gameObject()->SetActive(false);
}

void QuestionItemDialog::ShowRewardConfirm() { ShowRewardConfirmDialog().Forget(); }

// Uses nothing of the dialog, which is why it can be static and the offer can outlive the dialog.
engine::Task<> QuestionItemDialog::ShowRewardConfirmDialog() { return Quenhollow::HintOffer::Run(); }

// The position is the digit typed: Start passes the index on, so two swapped entries would type
// each other's digits.
std::array<engine::Button*, 10> QuestionItemDialog::NumberButtons() const {
    return {_number0_Button, _number1_Button, _number2_Button, _number3_Button, _number4_Button,
            _number5_Button, _number6_Button, _number7_Button, _number8_Button, _number9_Button};
}

// With MaxNum 4, lengths 0 to 3 take a digit and length 4 returns before the sound. The signed
// comparison makes a limit of zero or below refuse every digit. num must be 0 to 9 to give a digit
// character: '0' + 7 is '7'.
void QuestionItemDialog::SetNumberToInputField(int32_t num) {
    const auto& record = DataLookup::Record<QuestionItemMaster>(questionItemid);
    std::string& text = _inputField->text;
    if (static_cast<int64_t>(text.size()) >= record.MaxNum) return;
    text += static_cast<char>('0' + num);
    PlaySE(SE::Hit_Number);
}

void QuestionItemDialog::SetUIVisible(QuestionItemDialog* _dialog, bool flg) {
    _dialog->_enterButton->gameObject()->SetActive(flg);
    for (engine::Button* key : _dialog->NumberButtons()) key->gameObject()->SetActive(flg);
    _dialog->_inputField->gameObject()->SetActive(flg);
}
