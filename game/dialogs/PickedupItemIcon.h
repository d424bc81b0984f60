#pragma once
#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dialogs/DialogBase.h"

// The picture of a held item in the inventory bar. Made from a template like a dialog, but it
// takes no input and nobody waits for its result.
class PickedupItemIcon : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/PickedupItemIcon/PickedupItemIconPrefab";

    PickedupItemIcon() = default;

    // Places a new icon for the item as the inventory bar's last child; ends once it is in place.
    static engine::Task<> ShowAsync(int32_t itemId);

    int32_t id = 0;  // the item shown; the inventory finds an item's icon by it

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Button* _okButton = nullptr;  // nothing listens: a click on an icon does nothing
    engine::Image* _dialogPanelImage = nullptr;
};
