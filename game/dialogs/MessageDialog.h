#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/dialogs/DialogBase.h"

// Shows a letter: one text and an OK button.
class MessageDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/MessageDialog/MessageDialogPrefab";

    MessageDialog() = default;

    // Opens the dialog with the text as given; ends once the dialog is gone.
    static engine::Task<> ShowAsync(std::string message);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _okButton = nullptr;

private:
    void Start() override;
};
