#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "game/dialogs/LetterLikeDialog.h"

// Shows a letter: one text and an OK button.
class MessageDialog : public LetterLikeDialog {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/MessageDialog/MessageDialogPrefab";

    MessageDialog() = default;

    // Opens the dialog with the text as given; ends once the dialog is gone.
    static engine::Task<> ShowAsync(std::string message);
};
