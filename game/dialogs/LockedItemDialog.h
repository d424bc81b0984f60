#pragma once
#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// The dialog of a locked object. As it opens it tries to open the object with the items held,
// then tells which of three things happened: opened before, opened just now, or still locked.
// The OK of a fresh opening fires the object's scenario event.
class LockedItemDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/LockedItemDialog/LockedItemDialogPrefab";

    LockedItemDialog() = default;

    // Opens the dialog for the locked object; ends once the answer has been acted on and the
    // dialog is gone.
    static engine::Task<> ShowAsync(int32_t lockedItemId);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Button* _okButton = nullptr;
    engine::Text* _description = nullptr;
    engine::Image* _dialogPanelImage = nullptr;

private:
    void Start() override;

    int32_t id = 0;  // the locked object shown
};
