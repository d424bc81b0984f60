#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// Asks whether to leave the play for the title scene. OK goes to the title; Cancel stays.
class TitleBackDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/TitleBackDialog/TitleBackDialogPrefab";

    TitleBackDialog() = default;

    // Opens the dialog with the question as given. On OK it loads the title scene and ends once
    // that has loaded; ends with the answer.
    static engine::Task<DialogResult> ShowAsync(std::string message);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _cancelButton = nullptr;
    engine::Button* _okButton = nullptr;

private:
    void Start() override;
};
