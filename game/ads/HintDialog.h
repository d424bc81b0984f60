#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "game/dialogs/LetterLikeDialog.h"

// Shows the hint the player earned by watching an ad: one text and OK. While open it counts as
// an open letter, so touches on the scene are refused.
class HintDialog : public LetterLikeDialog {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/HintDialog/HintDialogPrefab";

    HintDialog() = default;

    // Opens the dialog with the hint as given; ends once the dialog is gone.
    static engine::Task<> ShowAsync(std::string message);
};
