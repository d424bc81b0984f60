/*
 * Ties the JSON keys of an information object's record to its members, in a table built at the
 * first call and shared by later ones.
 */
#include "game/data/InfoItemMaster.h"

namespace Quenhollow {

const engine::json::FieldTable<InfoItemMaster>& InfoItemMaster::Fields() {
    using R = InfoItemMaster;
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("Id", &R::Id)
                                  .Field("Description", &R::Description)
                                  .Field("Hint", &R::Hint)
                                  .Field("ImagePath", &R::ImagePath);
    return table;
}

}  // namespace Quenhollow
