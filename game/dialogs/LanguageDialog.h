#pragma once
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// Lets the player choose the language: OK is English, Cancel Japanese. The choice is stored and
// saved when a button closes the dialog; a dialog destroyed unanswered changes nothing.
class LanguageDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/LanguageDialog/LanguageDialogPrefab";

    LanguageDialog() = default;

    // Opens the dialog with message as its heading; ends once the choice is stored and saved and
    // the dialog has closed. A failed save ends it with that failure (the new language stays in
    // effect for this run).
    static engine::Task<DialogResult> ShowAsync(std::string message);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _cancelButton = nullptr;  // Japanese
    engine::Button* _okButton = nullptr;      // English

private:
    void Start() override;

    // Set by a button, before it completes the dialog: a Cancel from destruction chose nothing.
    std::shared_ptr<bool> chosen_ = std::make_shared<bool>(false);
};
