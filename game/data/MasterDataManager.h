#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/data/InfoItemMaster.h"
#include "game/data/LetterMaster.h"
#include "game/data/LockedItemMaster.h"
#include "game/data/PickupItemMaster.h"
#include "game/data/QuestionItemMaster.h"
#include "game/data/ScenarioEventMaster.h"
#include "game/data/TestMaster.h"

namespace Quenhollow {

// A master table: records keyed by their Id.
template <class R>
using MasterTable = std::unordered_map<int32_t, R>;

// The puzzle content, read once at start-up from the JSON text assets and only read afterwards;
// the tables belong to the run's GameData. Each table accessor throws std::logic_error while that
// table has not been loaded; a lookup of an absent id fails in the caller (use at()).
class MasterDataManager {
public:
    MasterDataManager() = delete;

    static const MasterTable<QuestionItemMaster>& QuestionItemMasters();
    static const MasterTable<LetterMaster>& LetterMasters();
    static const MasterTable<PickupItemMaster>& PickupItemMasters();
    static const MasterTable<LockedItemMaster>& LockedItemMasters();
    static const MasterTable<ScenarioEventMaster>& ScenarioEventMasters();
    static const MasterTable<InfoItemMaster>& InfoItemMasters();
    static const MasterTable<TestMaster>& TestMasters();

    // Parses the seven texts, one table after the other in this order. A failure (invalid JSON, a
    // value of the wrong type, a repeated Id) stops at that table: the tables before it are stored,
    // it and the ones after it keep what they held.
    static void SyncJsonToClient(const std::string& questionItemData, const std::string& letterData,
                                 const std::string& pickupItemData, const std::string& lockedItemData,
                                 const std::string& scenarioEventData, const std::string& infoItemData,
                                 const std::string& testData);

};

}  // namespace Quenhollow
