#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/play/GameManager.h"
#include "game/play/OneGame.h"
#include "tests/game/data/FaultyFileSystem.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace qhtest {

// A small stage for the dialogs: a game manager with its parameters and an inventory bar, the
// game's audio rig, puzzle tables made for the tests and the settings in a chosen language. The
// game manager's play never starts (the start-up flag for the data stays down), so nothing but
// the dialogs changes the per-play state.
class DialogStage : public TestWorld {
protected:
    void SetUp() override;

    // Settings record with this language (0 English, 1 Japanese, others kept as stored).
    void SetLanguage(int language);

    Quenhollow::GameManager& game() { return *manager; }
    Quenhollow::OneGame& play() { return manager->oneGame; }

    // First active object of that name in the scene, or null.
    engine::GameObject* Find(const std::string& name) const;
    // Clicks the named object (press, release, click); fails the test when there is none.
    void Click(const std::string& name);
    // How many root objects of that name (dialogs, notices) are on screen.
    int CountShown(const std::string& rootName) const;
    // Two clicks on the named object in one frame: the second reaches it even when the first has
    // already asked for its dialog to go.
    void ClickTwice(const std::string& name);
    // Steps frames until pred holds; false when it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 120);
    // Steps until the named object is on screen (a dialog's template has loaded).
    bool StepUntilShown(const std::string& name) {
        return StepUntil([&] { return Find(name) != nullptr; });
    }
    // Steps until the named object is on screen, then one frame more, so the dialog's start step
    // has wired its buttons.
    bool StepUntilReady(const std::string& name) {
        if (!StepUntilShown(name)) return false;
        Step();
        return true;
    }
    // Clips started on the effects source since the trace was last cleared, in order.
    std::vector<std::string> EffectsPlayed() const;
    // Exception entries in the game log.
    int Exceptions() const { return log.Count(engine::LogLevel::Exception); }
    // The text of the named object's label.
    std::string TextOf(const std::string& name) const;
    // The saved settings file as it is on disk; empty when there is none.
    std::string SettingsFile() const { return ReadBytes(dataDir / "ConfigUser.json"); }
    // Past the 500 ms window in which further presses of one button are dropped.
    void WaitPastThrottle() { StepSeconds(0.6f); }

    engine::Ref<Quenhollow::GameManager> manager;
    engine::Ref<engine::GameObject> inventoryBar;
    // Saves go through it once a test passes it to UserDataManager::UseFileSystemForTests; as a
    // member it outlives the runtime that holds it.
    FaultyFileSystem files;
};

}  // namespace qhtest
