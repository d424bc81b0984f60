#pragma once
#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// Shows an item the player has found; its answer puts the item into the inventory.
class PickupItemDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/PickupItemDialog/PickupItemDialogPrefab";

    PickupItemDialog() = default;

    // Opens the dialog for the item; ends once the item is in the inventory and the dialog is gone.
    // The item is handed over on OK and also when the dialog is destroyed unanswered; when the
    // dialog cannot be opened or closed, at once with the failure.
    static engine::Task<> ShowAsync(int32_t pickupItemId);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Button* _okButton = nullptr;
    engine::Text* _description = nullptr;
    engine::Image* _dialogPanelImage = nullptr;

private:
    void Start() override;

    int32_t id = 0;  // the item shown and handed over
};
