#pragma once
#include "engine/core/Component.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "game/dialogs/DialogResult.h"

// Base of every dialog: a one-shot result that the dialog's buttons complete, and Cancel when the
// dialog is destroyed before any button did.
class DialogBase : public engine::Component {
public:
    // An awaitable over the one result; every read gives the same outcome.
    engine::Task<DialogResult> ClickResult() const { return taskCompletion.Task(); }

protected:
    DialogBase() = default;
    void OnDestroy() override { taskCompletion.TrySetResult(DialogResult::Cancel); }

    engine::CompletionSource<DialogResult> taskCompletion;
};
