#include "game/data/MasterDataManager.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/json/JsonReader.h"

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

template <class R>
MasterTable<R> ParseTable(const std::string& text, const char* source) {
    std::vector<R> records = engine::json::ReadArray<R>(text, source);
    MasterTable<R> table;
    table.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const int32_t id = records[i].Id;
        if (!table.emplace(id, std::move(records[i])).second) {
            throw std::runtime_error(std::string(source) + ": record " + std::to_string(i) + ": Id " +
                                     std::to_string(id) + " appears twice");
        }
    }
    return table;
}

template <class R>
const MasterTable<R>& Loaded(const std::optional<MasterTable<R>>& table, const char* source) {
    if (!table) throw std::logic_error(std::string("MasterDataManager: the table of ") + source + " is not loaded");
    return *table;
}

}  // namespace

const MasterTable<QuestionItemMaster>& MasterDataManager::QuestionItemMasters() {
    return Loaded(questionItemMasters_, kQuestionItemSource);
}
const MasterTable<LetterMaster>& MasterDataManager::LetterMasters() { return Loaded(letterMasters_, kLetterSource); }
const MasterTable<PickupItemMaster>& MasterDataManager::PickupItemMasters() {
    return Loaded(pickupItemMasters_, kPickupItemSource);
}
const MasterTable<LockedItemMaster>& MasterDataManager::LockedItemMasters() {
    return Loaded(lockedItemMasters_, kLockedItemSource);
}
const MasterTable<ScenarioEventMaster>& MasterDataManager::ScenarioEventMasters() {
    return Loaded(scenarioEventMasters_, kScenarioEventSource);
}
const MasterTable<InfoItemMaster>& MasterDataManager::InfoItemMasters() {
    return Loaded(infoItemMasters_, kInfoItemSource);
}
const MasterTable<TestMaster>& MasterDataManager::TestMasters() { return Loaded(testMasters_, kTestSource); }

void MasterDataManager::SyncJsonToClient(const std::string& questionItemData, const std::string& letterData,
                                         const std::string& pickupItemData, const std::string& lockedItemData,
                                         const std::string& scenarioEventData, const std::string& infoItemData,
                                         const std::string& testData) {
    questionItemMasters_ = ParseTable<QuestionItemMaster>(questionItemData, kQuestionItemSource);
    letterMasters_ = ParseTable<LetterMaster>(letterData, kLetterSource);
    pickupItemMasters_ = ParseTable<PickupItemMaster>(pickupItemData, kPickupItemSource);
    lockedItemMasters_ = ParseTable<LockedItemMaster>(lockedItemData, kLockedItemSource);
    scenarioEventMasters_ = ParseTable<ScenarioEventMaster>(scenarioEventData, kScenarioEventSource);
    infoItemMasters_ = ParseTable<InfoItemMaster>(infoItemData, kInfoItemSource);
    testMasters_ = ParseTable<TestMaster>(testData, kTestSource);
}

void MasterDataManager::ResetForTests() {
    questionItemMasters_.reset();
    letterMasters_.reset();
    pickupItemMasters_.reset();
    lockedItemMasters_.reset();
    scenarioEventMasters_.reset();
    infoItemMasters_.reset();
    testMasters_.reset();
}

}  // namespace Quenhollow
