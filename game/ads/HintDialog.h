#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/dialogs/DialogBase.h"

// Shows the hint the player earned by watching an ad: one text and OK. While open it counts as
// an open letter, so touches on the scene are refused.
class HintDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/HintDialog/HintDialogPrefab";

    HintDialog() = default;

    // Opens the dialog with the hint as given; ends once the dialog is gone.
    static engine::Task<> ShowAsync(std::string message);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _okButton = nullptr;

private:
    void Start() override;
};
