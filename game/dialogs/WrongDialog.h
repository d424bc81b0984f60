#pragma once
#include "game/dialogs/TimedNotice.h"

// The short notice after a wrong code.
class WrongDialog : public TimedNotice {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/WrongDialog/WrongDialogPrefab";

    WrongDialog() = default;

    // Starts the notice and returns at its first wait.
    static void ShowAsync();
};
