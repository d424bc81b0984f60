/*
 * Ties the JSON keys of a pickup item's record to its members, through a single table built when
 * first asked for.
 */
#include "game/data/PickupItemMaster.h"

namespace Quenhollow {

const engine::json::FieldTable<PickupItemMaster>& PickupItemMaster::Fields() {
    using R = PickupItemMaster;
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("Id", &R::Id)
                                  .Field("Description", &R::Description)
                                  .Field("ImagePath", &R::ImagePath);
    return table;
}

}  // namespace Quenhollow
