/*
 * Ties a letter record's JSON keys to its members in a table built once.
 */
#include "game/data/LetterMaster.h"

namespace Quenhollow {

const engine::json::FieldTable<LetterMaster>& LetterMaster::Fields() {
    using R = LetterMaster;
    static const auto table = engine::json::FieldTable<R>{}.Field("Id", &R::Id).Field("Description", &R::Description);
    return table;
}

}  // namespace Quenhollow
