#include "game/dialogs/PickedupItemIcon.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "game/data/MasterDataManager.h"
#include "game/play/GameManager.h"

engine::Task<> PickedupItemIcon::ShowAsync(int32_t itemId) {
    const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
    engine::GameObject* bar = Required(Game()._pickupItemParent, "GameManager._pickupItemParent");
    PickedupItemIcon* icon = CreateInstance<PickedupItemIcon>(loaded, TemplatePath, bar->transform());
    const engine::Ref<engine::GameObject> instance = icon->gameObject();
    try {
        icon->id = itemId;
        const auto& record = RecordOf(Quenhollow::MasterDataManager::PickupItemMasters(), icon->id, "PickupItemMaster");
        Required(icon->_dialogPanelImage, "PickedupItemIcon._dialogPanelImage")->sprite = PictureAt(record.ImagePath);
        icon->SetEnabled(true);
    } catch (...) {
        // No half-made icon in the bar: the item stays held, just without a picture.
        DestroyInstance(instance);
        throw;
    }
}
