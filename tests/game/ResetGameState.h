#pragma once
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/MasterDataManager.h"
#include "game/data/StageLoadFailure.h"
#include "game/data/UserDataManager.h"

namespace qhtest {

// The game's process-wide data (start-up flags, tables, settings, a stage failure) outlives a test's
// runtime; fixtures call this before and after each test so that no test sees another's.
inline void ResetGameState() {
    Quenhollow::ApplicationEntryPoint::ResetForTests();
    Quenhollow::StageLoadFailure::ResetForTests();
    Quenhollow::MasterDataManager::ResetForTests();
    Quenhollow::UserDataManager::ResetForTests();
}

}  // namespace qhtest
