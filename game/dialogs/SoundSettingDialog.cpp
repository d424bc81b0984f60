#include "game/dialogs/SoundSettingDialog.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "game/audio/AudioManager.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/DialogKit.h"
#include "game/dialogs/LanguageTexts.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<DialogResult> SoundSettingDialog::ShowAsync(std::string message) {
    DialogInstance<SoundSettingDialog> dialog = co_await OpenDialog<SoundSettingDialog>(TemplatePath);
    dialog->_message->text = std::move(message);
    SetCaptionInLanguage(dialog->_backButtonText, "Back", "戻る");
    PlaySE(SE::ItemOpen);

    const DialogResult result = co_await dialog->ClickResult();

    if (result == DialogResult::OK) PlaySE(SE::ItemOpen);
    co_return result;
}

int32_t SoundSettingDialog::Stepped(int32_t current, int32_t delta) {
    // Wider than the stored step, so no stored value can overflow on the way to the clamp.
    const int64_t moved = static_cast<int64_t>(current) + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, kMinStep, kMaxStep));
}

void SoundSettingDialog::CheckReferences() const {
    Required(_message, "SoundSettingDialog._message");
    Required(_bgmMinusButton, "SoundSettingDialog._bgmMinusButton");
    Required(_bgmPlusButton, "SoundSettingDialog._bgmPlusButton");
    Required(_seMinusButton, "SoundSettingDialog._seMinusButton");
    Required(_sePlusButton, "SoundSettingDialog._sePlusButton");
    Required(_backButton, "SoundSettingDialog._backButton");
    Required(_bgmVolumeText, "SoundSettingDialog._bgmVolumeText");
    Required(_seVolumeText, "SoundSettingDialog._seVolumeText");
    Required(_backButtonText, "SoundSettingDialog._backButtonText");
}

void SoundSettingDialog::Start() {
    // The buttons die with the dialog, and their subscriptions with them.
    OnThrottledClick(_bgmMinusButton, [this] { BGMButtonEvent(-1); });
    OnThrottledClick(_bgmPlusButton, [this] { BGMButtonEvent(1); });
    OnThrottledClick(_seMinusButton, [this] { SEButtonEvent(-1); });
    OnThrottledClick(_sePlusButton, [this] { SEButtonEvent(1); });
    CompleteOnClick(_backButton, DialogResult::OK);
    Audio().SetVolToAudioMixer();
    NowVolumeDisp();
}

void SoundSettingDialog::BGMButtonEvent(int32_t vol) {
    engine::Debug::Log("BGMボタンクリック" + std::to_string(vol));
    StepVolume(&ConfigUser::BGMVolume, vol);
}

void SoundSettingDialog::SEButtonEvent(int32_t vol) {
    engine::Debug::Log("SEボタンクリック" + std::to_string(vol));
    StepVolume(&ConfigUser::SeVolume, vol);
    PlaySE(SE::MouseHover);  // after the mixer has the new level, so it is heard at that level
}

void SoundSettingDialog::StepVolume(int32_t ConfigUser::*step, int32_t vol) {
    ConfigUser& config = UserDataManager::configUser();
    config.*step = Stepped(config.*step, vol);
    // A failed save has logged itself; the new step is in effect for this run all the same, so the
    // player hears and sees what the settings now hold, and the dialog stays usable.
    UserDataManager::WriteFile("");
    Audio().SetVolToAudioMixer();
    NowVolumeDisp();
}

void SoundSettingDialog::NowVolumeDisp() {
    const ConfigUser& config = UserDataManager::configUser();
    _bgmVolumeText->text = std::to_string(config.BGMVolume);
    _seVolumeText->text = std::to_string(config.SeVolume);
}
