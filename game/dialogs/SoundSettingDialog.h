#pragma once
#include <cstdint>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigUser.h"
#include "game/dialogs/DialogBase.h"

// Sets the music and effect volume steps, 0 to 10. Every press steps one volume by one, saves,
// and applies the steps to the mixer at once, so the player hears the change; an effect press
// also plays a sample at the new level. Closing it saves nothing further.
class SoundSettingDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/SoundSettingDialog/SoundSettingDialogPrefab";
    static constexpr int32_t kMinStep = 0;
    static constexpr int32_t kMaxStep = 10;

    SoundSettingDialog() = default;

    // Opens the dialog with message as its heading; ends once it has closed: OK by Back, Cancel
    // when it was destroyed first.
    static engine::Task<DialogResult> ShowAsync(std::string message);

    // current moved by delta and kept within kMinStep..kMaxStep, for any stored value.
    static int32_t Stepped(int32_t current, int32_t delta);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _bgmMinusButton = nullptr;
    engine::Button* _bgmPlusButton = nullptr;
    engine::Button* _seMinusButton = nullptr;
    engine::Button* _sePlusButton = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Text* _bgmVolumeText = nullptr;
    engine::Text* _seVolumeText = nullptr;
    engine::Text* _backButtonText = nullptr;

private:
    void Start() override;
    void BGMButtonEvent(int32_t vol);
    void SEButtonEvent(int32_t vol);
    // Steps one volume, saves, applies the levels and shows them.
    void StepVolume(int32_t Quenhollow::ConfigUser::*step, int32_t vol);
    void NowVolumeDisp();
};
