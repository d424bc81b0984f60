#include "game/dialogs/QuestionItemDialog.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/data/MasterDataManager.h"
#include "game/dialogs/CorrectDialog.h"
#include "game/dialogs/WrongDialog.h"
#include "game/play/GameManager.h"

using SE = Quenhollow::AudioInfo::SEList;

engine::Task<> QuestionItemDialog::ShowAsync(int32_t questionItemId) {
    const engine::Ref<Quenhollow::GameManager> game = &Game();
    game->oneGame.NowItemOpenFlg = true;
    bool flagHeld = true;
    engine::Ref<engine::GameObject> instance;
    try {
        // Solved or not is decided once, here, and not looked at again while the dialog is open.
        const bool alreadyAnswered = Game().AlreadAnsweredChk(questionItemId);
        PlaySE(SE::ItemOpen);

        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        QuestionItemDialog* dialog = CreateInstance<QuestionItemDialog>(loaded, TemplatePath);
        instance = dialog->gameObject();
        const engine::Ref<QuestionItemDialog> self = dialog;
        dialog->questionItemid = questionItemId;
        const auto& record =
            RecordOf(Quenhollow::MasterDataManager::QuestionItemMasters(), dialog->questionItemid, "QuestionItemMaster");
        const std::optional<std::string> answer = record.AnswerNumStr;
        const int32_t scenarioEventId = record.ScenarioEventId;
        const std::string what = "QuestionItemMaster " + std::to_string(record.Id);
        Required(dialog->_enterButton, "QuestionItemDialog._enterButton");
        Required(dialog->_cancelButton, "QuestionItemDialog._cancelButton");
        Required(dialog->_hintButton, "QuestionItemDialog._hintButton");
        Required(dialog->_inputField, "QuestionItemDialog._inputField");
        const std::array<engine::Button*, 10> keys = dialog->NumberButtons();
        for (size_t n = 0; n < keys.size(); ++n) {
            Required(keys[n], ("QuestionItemDialog._number" + std::to_string(n) + "_Button").c_str());
        }

        Game().oneGame.HintText = TextInLanguage(record.Hint, what + " Hint");
        engine::Text* description = Required(dialog->_description, "QuestionItemDialog._description");
        if (alreadyAnswered) {
            description->text = TextInLanguage(record.UnlockedMessage, what + " UnlockedMessage");
            SetUIVisible(dialog, false);
        } else {
            description->text = TextInLanguage(record.Description, what + " Description");
            SetUIVisible(dialog, true);
        }
        Required(dialog->_dialogPanelImage, "QuestionItemDialog._dialogPanelImage")->sprite =
            PictureAt(record.ImagePath);
        dialog->SetEnabled(true);
        dialog->_inputField->text = "";

        const DialogResult result = co_await dialog->ClickResult();

        Game().oneGame.NowItemOpenFlg = false;
        flagHeld = false;
        // Exact and ordinal: "042" is not "0042", and no input matches a missing code.
        const bool right = result == DialogResult::OK && self && answer && self->_inputField->text == *answer;
        if (result == DialogResult::Cancel) {
            engine::Debug::Log("キャンセル");
            PlaySE(SE::ItemClose);
        } else if (right) {
            engine::Debug::Log("正解！！");
            CorrectDialog::ShowAsync();
            Game().ScenarioUnlock(scenarioEventId);
            // After the event, on the one effects source: cuts off the opening sound of the
            // letter or item dialog that the event has just opened.
            PlaySE(SE::Question_Answer);
        } else {
            engine::Debug::Log("入力文字が違います");
            WrongDialog::ShowAsync();
            PlaySE(SE::NG);
        }
        DestroyInstance(instance);
    } catch (...) {
        // A failed opening must not leave every touch refused behind a dialog nobody answers.
        if (flagHeld && game) game->oneGame.NowItemOpenFlg = false;
        DestroyInstance(instance);
        throw;
    }
}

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
    // The hint is offered elsewhere; during play this button is never shown.
    _hintButton->gameObject()->SetActive(false);
}

std::array<engine::Button*, 10> QuestionItemDialog::NumberButtons() const {
    return {_number0_Button, _number1_Button, _number2_Button, _number3_Button, _number4_Button,
            _number5_Button, _number6_Button, _number7_Button, _number8_Button, _number9_Button};
}

void QuestionItemDialog::SetNumberToInputField(int32_t num) {
    const auto& record =
        RecordOf(Quenhollow::MasterDataManager::QuestionItemMasters(), questionItemid, "QuestionItemMaster");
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
