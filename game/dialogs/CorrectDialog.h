#pragma once
#include "game/dialogs/TimedNotice.h"

// The short notice after a right code.
class CorrectDialog : public TimedNotice {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/CorrectDialog/CorrectDialogPrefab";

    CorrectDialog() = default;

    // Starts the notice and returns at its first wait.
    static void ShowAsync();
};
