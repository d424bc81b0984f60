/*
 * Runs the settings menu as a coroutine that opens the template, fills in its texts and waits for
 * a result. Start connects the buttons: Back completes that result, while the other three launch
 * sub-dialogs that run on their own. Closing a sub-dialog therefore does not end the menu.
 */
#include "game/dialogs/ConfigDialog.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/dialogs/DialogKit.h"
#include "game/dialogs/LanguageDialog.h"
#include "game/dialogs/LanguageTexts.h"
#include "game/dialogs/PrivacyDialog.h"
#include "game/dialogs/SoundSettingDialog.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

// The message is taken by value because the coroutine suspends before using it, when a caller's
// temporary could already be gone.
engine::Task<DialogResult> ConfigDialog::ShowAsync(std::string message) {
    DialogInstance<ConfigDialog> dialog = co_await OpenDialog<ConfigDialog>(TemplatePath);
    // Set once: a language chosen while the menu is open does not relabel it.
    dialog->_message->text = std::move(message);
    SetCaptionInLanguage(dialog->_languageButtonText, "Language", "言語");
    SetCaptionInLanguage(dialog->_soundButtonText, "Sound", "サウンド");
    SetCaptionInLanguage(dialog->_privacyButtonText, "Privacy", "プライバシー");
    SetCaptionInLanguage(dialog->_backButtonText, "Back", "戻る");
    PlaySE(SE::ItemOpen);

    const DialogResult result = co_await dialog->ClickResult();

    // No button completes with Cancel, so that result means the menu was destroyed before Back was
    // clicked, and no sound is played.
    if (result == DialogResult::OK) PlaySE(SE::ItemOpen);
    co_return result;
}

// The strings name class and member, so a failure points at the exact reference to set in the
// template.
void ConfigDialog::CheckReferences() const {
    Required(_message, "ConfigDialog._message");
    Required(_languageButton, "ConfigDialog._languageButton");
    Required(_soundButton, "ConfigDialog._soundButton");
    Required(_privacyButton, "ConfigDialog._privacyButton");
    Required(_backButton, "ConfigDialog._backButton");
    Required(_languageButtonText, "ConfigDialog._languageButtonText");
    Required(_soundButtonText, "ConfigDialog._soundButtonText");
    Required(_privacyButtonText, "ConfigDialog._privacyButtonText");
    Required(_backButtonText, "ConfigDialog._backButtonText");
}

void ConfigDialog::Start() {
    // The buttons die with the menu, and their subscriptions with them.
    OnThrottledClick(_languageButton, [this] { OpenLanguageDialog(); });
    // Each button has its own throttle: a quick second click on this one is dropped, but a click
    // on another still counts.
    OnThrottledClick(_soundButton, [this] { OpenSoundSettingDialog(); });
    OnThrottledClick(_privacyButton, [this] { OpenPrivacyDialog(); });
    CompleteOnClick(_backButton, DialogResult::OK);
}

// The headings are chosen at each click, so they follow a language changed meanwhile.
void ConfigDialog::OpenLanguageDialog() {
    engine::Debug::Log("言語ボタンクリック");
    // Forget lets the click handler return without waiting for the sub-dialog.
    LanguageDialog::ShowAsync(EnglishOrJapanese("Language Settings", "言語設定")).Forget();
}

void ConfigDialog::OpenSoundSettingDialog() {
    engine::Debug::Log("サウンドボタンクリック");
    SoundSettingDialog::ShowAsync(EnglishOrJapanese("Sound Settings", "サウンド設定")).Forget();
}

void ConfigDialog::OpenPrivacyDialog() {
    engine::Debug::Log("プライバシーボタンクリック");
    PrivacyDialog::ShowAsync().Forget();
}
