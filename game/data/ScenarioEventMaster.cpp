/*
 * Maps the JSON keys of a scenario event to its three integer members, in a table built once and
 * shared by later calls.
 */
#include "game/data/ScenarioEventMaster.h"

namespace Quenhollow {

const engine::json::FieldTable<ScenarioEventMaster>& ScenarioEventMaster::Fields() {
    using R = ScenarioEventMaster;
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("Id", &R::Id)
                                  .Field("EventType", &R::EventType)
                                  .Field("EventTypeId", &R::EventTypeId);
    return table;
}

}  // namespace Quenhollow
