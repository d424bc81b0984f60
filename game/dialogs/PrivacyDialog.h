#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/dialogs/DialogBase.h"

// Asks for consent to the use of the player's data for advertising. The toggle changes the
// consent in memory at once; Accept stamps the date and saves. Closed any other way, the consent
// goes back to what was saved, so a consent never confirmed never leads to advertising.
class PrivacyDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/PrivacyDialog/PrivacyDialogPrefab";

    PrivacyDialog() = default;

    // Opens the dialog; ends once it has closed: OK when Accept closed it (the consent and its
    // date are saved by then), Cancel when it was destroyed first. A failed save ends it with
    // that failure.
    static engine::Task<DialogResult> ShowAsync();

    // The toggle's click handler: the answer sound, then the consent takes the toggle's state.
    void ToggleChkEvent();

    // Set by the scene
    engine::Text* _titleText = nullptr;
    engine::Text* _privacyInfoText = nullptr;
    engine::Text* _advertisingText = nullptr;
    engine::Text* _advertisingDetailText = nullptr;
    engine::Text* _acceptText = nullptr;
    engine::Button* _acceptButton = nullptr;
    engine::Toggle* _toggle = nullptr;

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

private:
    void Start() override;
    // The five texts for the settings language; any other language keeps the template's.
    void FillTexts();
};
