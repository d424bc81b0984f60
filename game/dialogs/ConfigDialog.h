#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// The title's settings menu: buttons that open the language, sound and privacy dialogs, and Back.
// It changes no setting itself; each sub-dialog saves what it changes.
class ConfigDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/ConfigDialog/ConfigDialogPrefab";

    ConfigDialog() = default;

    // Opens the menu with message as its heading; ends once it has closed: OK by Back, Cancel
    // when it was destroyed first.
    static engine::Task<DialogResult> ShowAsync(std::string message);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _languageButton = nullptr;
    engine::Button* _soundButton = nullptr;
    engine::Button* _privacyButton = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Text* _languageButtonText = nullptr;
    engine::Text* _soundButtonText = nullptr;
    engine::Text* _privacyButtonText = nullptr;
    engine::Text* _backButtonText = nullptr;

private:
    void Start() override;
    // Each starts its sub-dialog and returns at once; the menu stays open and live.
    void OpenLanguageDialog();
    void OpenSoundSettingDialog();
    void OpenPrivacyDialog();
};
