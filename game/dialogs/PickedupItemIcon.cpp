#include "game/dialogs/PickedupItemIcon.h"

#include "game/dialogs/DialogKit.h"

using namespace Quenhollow;

engine::Task<> PickedupItemIcon::ShowAsync(int32_t itemId) {
    // The play that holds the item now; should it go while the template loads, the icon goes
    // nowhere (least of all into the next play).
    const PlayRef play = FindPlay();
    if (!play) throw std::runtime_error("the loaded scene has no play to show an item icon in");

    DialogInstance<PickedupItemIcon> icon = co_await OpenInInventoryBar<PickedupItemIcon>(TemplatePath, play);
    icon->id = itemId;
    const PickupItemMaster& record = DataLookup::Record<PickupItemMaster>(icon->id);
    icon->_dialogPanelImage->sprite = PictureAt(record.ImagePath);
    icon.Keep();  // a failure before this removes the half-made icon; the item stays held
}

void PickedupItemIcon::CheckReferences() const { Required(_dialogPanelImage, "PickedupItemIcon._dialogPanelImage"); }
