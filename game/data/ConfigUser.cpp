/*
 * Ties the keys of the stored settings to the members of ConfigUser, in a table built on the first
 * call and reused afterwards. Renaming a member leaves its key alone; changing a key text alters
 * the stored format.
 */
#include "game/data/ConfigUser.h"

namespace Quenhollow {

const engine::json::FieldTable<ConfigUser>& ConfigUser::Fields() {
    using R = ConfigUser;
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("Language", &R::Language)
                                  .Field("BGMVolume", &R::BGMVolume)
                                  .Field("SeVolume", &R::SeVolume)
                                  .Field("PrivacyAccept", &R::PrivacyAccept)
                                  .Field("PrivacyAcceptDate", &R::PrivacyAcceptDate);
    return table;
}

}  // namespace Quenhollow
