#pragma once
#include <map>
#include <optional>
#include <string>

#include "game/data/InitItem.h"

namespace Quenhollow {

// The game's start-up: loads the master tables and the settings and checks the designer parameters
// before the first scene, and keeps (in the run's GameData) the start-up flags through which scene
// components learn that data and managers are ready.
class ApplicationEntryPoint {
public:
    ApplicationEntryPoint() = delete;

    // Holds AudioManager, TimelineManager and LoadMasterData from the start, all false; a flag
    // once set stays set for the run.
    static const std::map<InitItem, bool>& InitializedList();
    // Stores flg for item, adding the entry when there is none.
    static void SetInitializedFlg(InitItem item, bool flg);

    // Why start-up failed, or none (also none before it ran). The title shows it and the game
    // manager stops waiting for LoadMasterData when it is set.
    static const std::optional<std::string>& StartupFailure();

    // The start-up routine: runs once before the first scene (Quenhollow::Register lists it). It
    // holds no wait, so it is done (or has failed) before any component of the first scene is created.
    static void InitializeAsync();
};

}  // namespace Quenhollow
