#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Transform;
}

namespace Quenhollow {

class PlayRef;

// The two flags a dialog holds while it is open; either one refuses every touch.
enum class PlayFlag {
    LetterOpen,  // a message or hint dialog
    ItemOpen,    // an information, locked-object, pickup or number-code dialog
};

// What the dialogs may ask of the play they open in: the flags they hold and the calls they
// make, and nothing else of the game manager. The stage's game manager implements it.
class IPlay {
public:
    virtual void SetFlag(PlayFlag flag, bool on) = 0;

    virtual void ItemPickedup(int32_t pickedItemId) = 0;
    // True when the lock's event was recorded before the call; otherwise opens it if it can.
    virtual bool ItemUnlock(int32_t lockedItemId) = 0;
    virtual bool AlreadAnsweredChk(int32_t questionItemId) const = 0;
    virtual void ScenarioUnlock(int32_t scenarioEventId) = 0;
    virtual bool IsScenarioUnlocked(int32_t scenarioEventId) const = 0;

    // The hint of the information object or number lock opened last.
    virtual const std::optional<std::string>& HintText() const = 0;
    virtual void SetHintText(std::string hint) = 0;

    // Where the inventory icons go; throws naming the reference when the scene has not set it.
    virtual engine::Transform& InventoryBar() const = 0;

protected:
    IPlay() = default;
    ~IPlay() = default;
};

// The play of the loaded scene, or none after the missing game manager's error line. Defined
// with the game manager, so that the dialogs need not know it.
PlayRef FindPlay();

}  // namespace Quenhollow
