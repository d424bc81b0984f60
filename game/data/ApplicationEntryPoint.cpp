/*
 * Loads the JSON texts, hands them to the master and user data managers, and records the outcome
 * in the run's GameData. One try block spans all the steps, so the first failure skips the rest.
 * The run ends with either a failure message or the LoadMasterData flag set.
 */
#include "game/data/ApplicationEntryPoint.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "game/data/GameData.h"
#include "game/data/GameInfo.h"
#include "game/data/MasterDataManager.h"
#include "game/data/UserDataManager.h"

namespace Quenhollow {

namespace {

// Throws on a missing asset rather than returning an empty text. The message starts with the path,
// so it tells which asset is absent once it is stored as the start-up failure.
std::string LoadText(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) throw std::runtime_error(path + ": no such text asset");
    return asset->text;
}

}  // namespace

const std::map<InitItem, bool>& ApplicationEntryPoint::InitializedList() { return GameData::Current().startup.flags; }

void ApplicationEntryPoint::SetInitializedFlg(InitItem item, bool flg) { GameData::Current().startup.flags[item] = flg; }

const std::optional<std::string>& ApplicationEntryPoint::StartupFailure() { return GameData::Current().startup.failure; }

void ApplicationEntryPoint::InitializeAsync() {
    engine::Debug::Log("初期化開始");
    try {
        // All seven texts are read before any is passed on, so a missing one leaves the master
        // data untouched.
        const std::string questionItemData = LoadText("Json/QuestionItemMaster");
        const std::string letterData = LoadText("Json/LetterMaster");
        const std::string pickupItemData = LoadText("Json/PickupItemMaster");
        const std::string lockedItemData = LoadText("Json/LockedItemMaster");
        const std::string scenarioEventData = LoadText("Json/ScenarioEventMaster");
        const std::string infoItemData = LoadText("Json/InfoItemMaster");
        const std::string testData = LoadText("Json/TestMaster");
        MasterDataManager::SyncJsonToClient(questionItemData, letterData, pickupItemData, lockedItemData,
                                            scenarioEventData, infoItemData, testData);
        // By now the master tables are filled; if this step fails they stay filled, but the flag
        // stays unset.
        UserDataManager::SyncJsonToClient(LoadText("Json/ConfigUser"));
        // Read here only to check it: a designer's slip then shows on the title, as the other
        // start-up failures do, instead of half starting the play later.
        GameInfo::Load();
    } catch (const std::exception& e) {
        // Nothing retries; the message stays where the title and the game manager can see it.
        engine::Debug::LogException(e);
        GameData::Current().startup.failure = e.what();
        return;
    } catch (...) {
        // Catches thrown values that are not std::exception, so these also end as a recorded
        // failure.
        engine::Debug::LogException(std::current_exception());
        GameData::Current().startup.failure = "unknown failure";
        return;
    }
    engine::Debug::Log("初期化完了");
    // Set last, since both catch blocks return early: a true flag means every step above
    // succeeded.
    SetInitializedFlg(InitItem::LoadMasterData, true);
}

}  // namespace Quenhollow
