/*
 * Ties the JSON keys of a locked object's record to its members, in one table built at the first
 * call.
 */
#include "game/data/LockedItemMaster.h"

namespace Quenhollow {

const engine::json::FieldTable<LockedItemMaster>& LockedItemMaster::Fields() {
    using R = LockedItemMaster;
    // The strings must match the keys in the JSON text; the member pointer decides which type a
    // value has to fit.
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("Id", &R::Id)
                                  .Field("Description", &R::Description)
                                  .Field("NeedPickedItemIds", &R::NeedPickedItemIds)
                                  .Field("ImagePath", &R::ImagePath)
                                  .Field("AnswerMessage", &R::AnswerMessage)
                                  .Field("UnlockedMessage", &R::UnlockedMessage)
                                  .Field("ScenarioEventId", &R::ScenarioEventId);
    return table;
}

}  // namespace Quenhollow
