#pragma once
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/dialogs/DialogBase.h"

// Ends a play whose time has run out: OK plays again, Cancel goes to the title scene.
class GameOverDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/GameOverDialog/GameOverDialogPrefab";

    GameOverDialog() = default;

    // Opens the dialog. OK reloads the stage scene without waiting for it; Cancel loads the title
    // scene and ends once it has loaded. Ends with the answer. A dialog that cannot open leads
    // back to the title and ends with its failure.
    static engine::Task<DialogResult> ShowAsync();

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Button* _cancelButton = nullptr;
    engine::Button* _okButton = nullptr;

private:
    void Start() override;
};
