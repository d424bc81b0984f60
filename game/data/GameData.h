#pragma once
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameState.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigUser.h"
#include "game/data/FileSystem.h"
#include "game/data/InitItem.h"
#include "game/data/MasterDataManager.h"
#include "game/data/PosixFileSystem.h"

namespace Quenhollow {

// Everything the game keeps for one run: the master tables, the settings, the start-up flags, a
// stage failure and the scene managers found so far. Quenhollow::Register puts a fresh one in the
// runtime's registry, so it is made and ended with the runtime. Game code reads and writes it
// through MasterDataManager, UserDataManager, ApplicationEntryPoint, StageLoadFailure and
// SceneSingleton, not directly. Making one is cheap and touches nothing.
class GameData final : public engine::GameState {
public:
    // The seven tables of puzzle content; each is none until start-up has read it.
    struct MasterTables {
        std::optional<MasterTable<QuestionItemMaster>> questionItems;
        std::optional<MasterTable<LetterMaster>> letters;
        std::optional<MasterTable<PickupItemMaster>> pickupItems;
        std::optional<MasterTable<LockedItemMaster>> lockedItems;
        std::optional<MasterTable<ScenarioEventMaster>> scenarioEvents;
        std::optional<MasterTable<InfoItemMaster>> infoItems;
        std::optional<MasterTable<TestMaster>> tests;
    };

    // The settings record and how it reaches the disk.
    struct Settings {
        std::optional<ConfigUser> configUser;       // none until start-up has read the settings
        std::optional<ConfigUser> savedConfigUser;  // as the file holds them
        // The consent as read at start-up or last confirmed by the consent dialog's Accept. The
        // record's PrivacyAccept follows the dialog's toggle at once; only this one counts.
        bool confirmedConsent = false;
        // Set when an unusable settings file, or something in the place of the temporary file,
        // could not be moved aside: nothing is saved in this run. Says what is in the way.
        std::optional<std::string> saveBlockedBy;
        FileSystem* testFileSystem = nullptr;  // when set, used instead of the machine's
        PosixFileSystem machine;
    };

    // The start-up flags and why start-up failed, if it did.
    struct Startup {
        // AudioManager, TimelineManager and LoadMasterData from the start, all false.
        std::map<InitItem, bool> flags{
            {InitItem::AudioManager, false}, {InitItem::TimelineManager, false}, {InitItem::LoadMasterData, false}};
        std::optional<std::string> failure;
    };

    // This run's game data. Throws std::logic_error when there is no runtime, or when the game
    // did not register its data in the runtime's registry.
    static GameData& Current();

    MasterTables masters;
    Settings settings;
    Startup startup;
    std::optional<std::string> stageLoadFailure;  // why the stage last failed to load
    // The scene managers by type; weak, so a manager destroyed with its scene counts as none.
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> sceneSingletons;
};

}  // namespace Quenhollow
