/*
 * Ties the JSON keys of a number-lock record to the members that receive their values.
 */
#include "game/data/QuestionItemMaster.h"

namespace Quenhollow {

const engine::json::FieldTable<QuestionItemMaster>& QuestionItemMaster::Fields() {
    using R = QuestionItemMaster;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A key is matched by its string, so renaming a member must not change it.
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("Id", &R::Id)
                                  .Field("Description", &R::Description)
                                  .Field("Hint", &R::Hint)
                                  .Field("MaxNum", &R::MaxNum)
                                  .Field("AnswerNumStr", &R::AnswerNumStr)
                                  .Field("ImagePath", &R::ImagePath)
                                  .Field("UnlockedMessage", &R::UnlockedMessage)
                                  .Field("ScenarioEventId", &R::ScenarioEventId);
    return table;
}

}  // namespace Quenhollow
