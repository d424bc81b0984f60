#pragma once
#include <cstdint>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// What happens when a puzzle is solved.
class ScenarioEventMaster {
public:
    int32_t Id = 0;           // a ScenarioEvent value
    int32_t EventType = 0;    // an ::EventType value, kept as read (other values do nothing)
    int32_t EventTypeId = 0;  // the letter or pickup item it concerns; unused for Clear

    static const engine::json::FieldTable<ScenarioEventMaster>& Fields();
};

}  // namespace Quenhollow
