#pragma once
#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"

// Shows what an information object tells: its text and picture. Opening it makes the object's
// hint the current hint of the play.
class InfoItemDialog : public DialogBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialogs/InfoItemDialog/InfoItemDialogPrefab";

    InfoItemDialog() = default;

    // Opens the dialog for the information object; ends once the dialog is gone.
    static engine::Task<> ShowAsync(int32_t infoItemId);

    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Offers the hint of the object opened last (confirmation, consent, rewarded ad) and returns
    // at once; the offer goes on when the dialog closes.
    void ShowRewardConfirm();

    // Set by the scene
    engine::Button* _okButton = nullptr;
    engine::Button* _hintButton = nullptr;       // hidden while playing
    engine::Button* _hintOfferButton = nullptr;  // the visible control of the hint offer
    engine::Text* _description = nullptr;
    engine::Image* _dialogPanelImage = nullptr;

private:
    void Start() override;
    static engine::Task<> ShowRewardConfirmDialog();

    int32_t id = 0;  // the information object shown
};
