#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// Asks a yes-or-no question and gives the caller the answer.
class ConfirmDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/ConfirmDialog/ConfirmDialogPrefab";

    ConfirmDialog() = default;

    // Opens the dialog with the question as given; ends once it has closed, with OK or Cancel
    // (Cancel also when it was destroyed before an answer).
    static engine::Task<DialogResult> ShowAsync(std::string message);

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _cancelButton = nullptr;
    engine::Button* _okButton = nullptr;

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

private:
    void Start() override;
};
