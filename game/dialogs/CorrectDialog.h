#pragma once
#include "engine/tasks/Task.h"
#include "engine/ui/Graphic.h"
#include "game/dialogs/DialogBase.h"

// The short notice after a right code: shown for one second of game time, then gone by itself.
class CorrectDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/CorrectDialog/CorrectDialogPrefab";

    CorrectDialog() = default;

    // Starts the notice and returns at its first wait; nobody waits for it.
    static void ShowAsync();

    // Set by the scene
    engine::Text* _message = nullptr;

private:
    static engine::Task<> ShowSequence();
};
