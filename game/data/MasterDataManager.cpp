/*
 * Turns the seven JSON texts into tables keyed by Id and hands them out read-only.
 * SyncJsonToClient parses each text and stores the result in the current run's GameData; the
 * accessors read from that same place and throw for a table that was not stored yet. So
 * SyncJsonToClient has to run before the first lookup, and both need a registered GameData.
 */
#include "game/data/MasterDataManager.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/json/JsonReader.h"
#include "game/data/GameData.h"

namespace Quenhollow {

namespace {

// Source names double as the asset paths, so a message points at the file to fix.
constexpr const char* kQuestionItemSource = "Json/QuestionItemMaster";
constexpr const char* kLetterSource = "Json/LetterMaster";
constexpr const char* kPickupItemSource = "Json/PickupItemMaster";
constexpr const char* kLockedItemSource = "Json/LockedItemMaster";
constexpr const char* kScenarioEventSource = "Json/ScenarioEventMaster";
constexpr const char* kInfoItemSource = "Json/InfoItemMaster";
constexpr const char* kTestSource = "Json/TestMaster";

// Fills a local table and returns it only when complete, so a throw halfway leaves the caller's
// stored table as it was. A text without records gives an empty table, which still counts as
// loaded.
template <class R>
MasterTable<R> ParseTable(const std::string& text, const char* source) {
    std::vector<R> records = engine::json::ReadArray<R>(text, source);
    MasterTable<R> table;
    table.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        // Copied out first, because the message below needs the Id after the record may have been
        // moved from.
        const int32_t id = records[i].Id;
        // emplace reports false when the Id is already a key. With Ids 0, 1, 0 the loop stops at i
        // = 2 and the message says "record 2: Id 0 appears twice"; records count from 0.
        if (!table.emplace(id, std::move(records[i])).second) {
            throw std::runtime_error(std::string(source) + ": record " + std::to_string(i) + ": Id " +
                                     std::to_string(id) + " appears twice");
        }
    }
    return table;
}

// The reference points into the run's GameData, so it must not outlive that data, and references
// to records end when the table is parsed again.
template <class R>
const MasterTable<R>& Loaded(const std::optional<MasterTable<R>>& table, const char* source) {
    if (!table) throw std::logic_error(std::string("MasterDataManager: the table of ") + source + " is not loaded");
    return *table;
}

GameData::MasterTables& Tables() { return GameData::Current().masters; }

}  // namespace

const MasterTable<QuestionItemMaster>& MasterDataManager::QuestionItemMasters() {
    return Loaded(Tables().questionItems, kQuestionItemSource);
}
const MasterTable<LetterMaster>& MasterDataManager::LetterMasters() { return Loaded(Tables().letters, kLetterSource); }
const MasterTable<PickupItemMaster>& MasterDataManager::PickupItemMasters() {
    return Loaded(Tables().pickupItems, kPickupItemSource);
}
const MasterTable<LockedItemMaster>& MasterDataManager::LockedItemMasters() {
    return Loaded(Tables().lockedItems, kLockedItemSource);
}
const MasterTable<ScenarioEventMaster>& MasterDataManager::ScenarioEventMasters() {
    return Loaded(Tables().scenarioEvents, kScenarioEventSource);
}
const MasterTable<InfoItemMaster>& MasterDataManager::InfoItemMasters() {
    return Loaded(Tables().infoItems, kInfoItemSource);
}
const MasterTable<TestMaster>& MasterDataManager::TestMasters() { return Loaded(Tables().tests, kTestSource); }

void MasterDataManager::SyncJsonToClient(const std::string& questionItemData, const std::string& letterData,
                                         const std::string& pickupItemData, const std::string& lockedItemData,
                                         const std::string& scenarioEventData, const std::string& infoItemData,
                                         const std::string& testData) {
    // Fetched before any parsing, so absent game data throws before a text is read.
    GameData::MasterTables& tables = Tables();
    tables.questionItems = ParseTable<QuestionItemMaster>(questionItemData, kQuestionItemSource);
    tables.letters = ParseTable<LetterMaster>(letterData, kLetterSource);
    tables.pickupItems = ParseTable<PickupItemMaster>(pickupItemData, kPickupItemSource);
    tables.lockedItems = ParseTable<LockedItemMaster>(lockedItemData, kLockedItemSource);
    tables.scenarioEvents = ParseTable<ScenarioEventMaster>(scenarioEventData, kScenarioEventSource);
    tables.infoItems = ParseTable<InfoItemMaster>(infoItemData, kInfoItemSource);
    tables.tests = ParseTable<TestMaster>(testData, kTestSource);
}

}  // namespace Quenhollow
