/*
 * Keeps one optional text in the current GameData: Set replaces an earlier message, and Clear
 * leaves none rather than an empty one.
 */
#include "game/data/StageLoadFailure.h"

#include <utility>

#include "game/data/GameData.h"

namespace Quenhollow {

const std::optional<std::string>& StageLoadFailure::Message() { return GameData::Current().stageLoadFailure; }

void StageLoadFailure::Set(std::string message) { GameData::Current().stageLoadFailure = std::move(message); }

void StageLoadFailure::Clear() { GameData::Current().stageLoadFailure.reset(); }

}  // namespace Quenhollow
