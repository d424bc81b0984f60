/*
 * Asks for consent to data use and keeps two states apart: the consent in memory, which the toggle
 * changes at once, and the confirmed one in UserDataManager, which only Accept updates. ShowAsync
 * opens the dialog, fills in the texts and waits; Start has by then wired the toggle and Accept to
 * answer that wait. Accept stamps the date, confirms and saves in that order; any other end puts
 * the confirmed consent back into memory.
 */
#include "game/dialogs/PrivacyDialog.h"

#include "engine/core/LocalTime.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiStreams.h"
#include "game/data/PolicyPages.h"
#include "game/data/SettingsNotSavedError.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/DialogKit.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

namespace {

// One language's texts. The rows of kTexts fill it by position, so a field moved here must move in
// both rows too.
struct ConsentTexts {
    const char* title;
    const char* privacyFirst;
    const char* privacySecond;
    const char* advertising;
    const char* advertisingDetail;
    const char* accept;
};

// Indexed by the stored language number: 0 is English, 1 is Japanese. A third row also needs the
// check in FillTexts widened, which lets only 0 and 1 through.
constexpr ConsentTexts kTexts[] = {
    {"Data Privacy Consent",
     "This app collects certain information about your use of our app that we would like your permission to use for "
     "advertising purposes. We strictly follow our Privacy Policy to access and process your information.",
     "Consent is optional, and you may use the app without granting consent. Please understand that some features "
     "may not function properly if you deny our access.",
     "Advertising",
     "Our ad providers will collect data and use a unique identifier on your device to show you relevant ads. "
     "Here're their policies of AdMob.",
     "Accept"},
    {"データプライバシーの合意",
     "このアプリは、広告目的で使用するためにあなたの許可を必要とする私たちのアプリの使用に関する特定の情報を収集します。"
     "弊社は、プライバシーポリシーに従い、お客様の情報へのアクセスおよび処理を厳密に行います。",
     "同意は任意であり、同意しなくてもアプリを使用することができます。"
     "お客様がアクセスを拒否された場合、一部の機能が正常に機能しない可能性があることをご了承ください。",
     "広告",
     "私たちの広告プロバイダーは、データを収集し、あなたのデバイス上の一意の識別子を使用して、"
     "あなたに関連する広告を表示します。以下は、AdMobのポリシーです。",
     "合意"},
};

}  // namespace

engine::Task<DialogResult> PrivacyDialog::ShowAsync() {
    DialogInstance<PrivacyDialog> dialog = co_await OpenDialog<PrivacyDialog>(TemplatePath);
    dialog->FillTexts();
    PlaySE(SE::ItemOpen);

    const DialogResult result = co_await dialog->ClickResult();

    ConfigUser& config = UserDataManager::configUser();
    if (result == DialogResult::OK) {
        PlaySE(SE::ItemOpen);
        // A refusal is an answer as well: Accept with the toggle off clears any earlier date, then
        // confirms and saves the refusal just as it would a consent.
        config.PrivacyAcceptDate = config.PrivacyAccept ? engine::LocalTime::NowAsText() : "";
        // The one way a consent is confirmed, saved or not: a failed save leaves it in effect.
        UserDataManager::ConfirmConsent();
        if (!UserDataManager::WriteFile("")) throw SettingsNotSavedError();
    } else {
        // Never confirmed: what the toggle did goes, and the confirmed consent holds again.
        config.PrivacyAccept = UserDataManager::ConsentConfirmed();
    }
    co_return result;
}

void PrivacyDialog::CheckReferences() const {
    Required(_titleText, "PrivacyDialog._titleText");
    Required(_privacyInfoText, "PrivacyDialog._privacyInfoText");
    Required(_advertisingText, "PrivacyDialog._advertisingText");
    Required(_advertisingDetailText, "PrivacyDialog._advertisingDetailText");
    Required(_acceptText, "PrivacyDialog._acceptText");
    Required(_acceptButton, "PrivacyDialog._acceptButton");
    Required(_toggle, "PrivacyDialog._toggle");
}

// Language 1 takes the second row. A value such as 2 or -1 would index outside the table, so it
// returns before any text is touched.
void PrivacyDialog::FillTexts() {
    const int32_t language = UserDataManager::configUser().Language;
    if (language != 0 && language != 1) return;
    const ConsentTexts& texts = kTexts[language];
    const std::string br = "\n";
    _titleText->text = texts.title;
    _privacyInfoText->text = std::string(texts.privacyFirst) + br + br + PolicyPages::PrivacyPolicyUrl() +
                             br + br + texts.privacySecond;
    _advertisingText->text = texts.advertising;
    _advertisingDetailText->text =
        std::string(texts.advertisingDetail) + br + br + PolicyPages::AdNetworkDataUseUrl();
    _acceptText->text = texts.accept;
}

void PrivacyDialog::Start() {
    // Showing the stored consent is no click: no sound, no change.
    _toggle->SetIsOn(UserDataManager::configUser().PrivacyAccept);
    // Accept answers OK whatever the toggle shows; ShowAsync reads the choice from the settings,
    // not from the result.
    CompleteOnClick(_acceptButton, DialogResult::OK);

    engine::Toggle* toggle = _toggle;
    OnThrottledClick(toggle, [this] { ToggleChkEvent(); });
    // Every click, passed or dropped, leaves the toggle showing the consent in memory: a dropped
    // click (or a failed handler) must not show a state the settings do not hold.
    engine::OnPointerClickAsObservable(toggle)
        .Subscribe([toggle](const engine::Unit&) { toggle->SetIsOn(UserDataManager::configUser().PrivacyAccept); })
        .AddTo(toggle);
}

// Changes memory only. Switching on, off and on again before Accept leaves just the last state to
// be dated and saved.
void PrivacyDialog::ToggleChkEvent() {
    PlaySE(SE::Question_Answer);
    UserDataManager::configUser().PrivacyAccept = _toggle->isOn;
}
