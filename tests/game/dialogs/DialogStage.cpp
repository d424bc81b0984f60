/*
 * Builds the world in which dialogs are tested and lets the tests drive and observe it. SetUp
 * loads puzzle tables and settings from JSON, then makes a scene with an inventory bar, a game
 * manager and the audio rig, and steps one frame. From there tests click objects by name, step
 * until something shows, and read labels, root objects and the trace of sounds. Tests quote the
 * texts and Ids of the tables, so changing a row can break expectations elsewhere.
 */
#include "tests/game/dialogs/DialogStage.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/AudioRig.h"
#include "game/content/UiKit.h"
#include "game/data/GameInfo.h"
#include "game/data/MasterDataManager.h"
#include "game/data/UserDataManager.h"

namespace qhtest {

namespace {

// Locks, items and events chosen for the cases the dialogs must get right: a code with leading
// zeros, a lock that takes no digit, a lock without a code, a lock needing two items, a lock
// needing none.
constexpr const char* kQuestions = R"([
  {"Id":0,"Description":["Code lock","番号錠"],"Hint":["Hint of the code lock","番号錠のヒント"],"MaxNum":4,
   "AnswerNumStr":"0042","ImagePath":"Images/Locks/Footlocker","UnlockedMessage":["Code lock open","番号錠は開いている"],
   "ScenarioEventId":10},
  {"Id":1,"Description":["No digits","桁なし"],"Hint":["h1","h1"],"MaxNum":0,"AnswerNumStr":"1",
   "ImagePath":"Images/Locks/Console","UnlockedMessage":["u1","u1"],"ScenarioEventId":11},
  {"Id":2,"Description":["No code","コードなし"],"Hint":["h2","h2"],"MaxNum":3,
   "ImagePath":"Images/Locks/Console","UnlockedMessage":["u2","u2"],"ScenarioEventId":11},
  {"Id":3,"Description":["Item lock","アイテム錠"],"Hint":["h3","h3"],"MaxNum":4,"AnswerNumStr":"7",
   "ImagePath":"Images/Locks/SupplyCabinet","UnlockedMessage":["u3","u3"],"ScenarioEventId":11}
])";
// Each letter has two texts, one per language index, so languages 0 and 1 resolve and others run
// past the list.
constexpr const char* kLetters = R"([
  {"Id":0,"Description":["Letter zero","手紙ゼロ"]},
  {"Id":1,"Description":["Letter one","手紙イチ"]}
])";
constexpr const char* kPickups = R"([
  {"Id":0,"Description":["A wrench","レンチ"],"ImagePath":"Images/Items/Wrench"},
  {"Id":1,"Description":["A fuse","ヒューズ"],"ImagePath":"Images/Items/Fuse"},
  {"Id":2,"Description":["A key","鍵"],"ImagePath":"Images/Items/LockerKey"}
])";
// Lock 0 needs items 0 and 1, the wrench and the fuse, while item 2 is needed by neither lock. Its
// three messages differ, so a test can tell which one is shown.
constexpr const char* kLocks = R"([
  {"Id":0,"Description":["Still locked","施錠中"],"NeedPickedItemIds":[0,1],"ImagePath":"Images/Locks/FanGrille",
   "AnswerMessage":["Opened just now","今開いた"],"UnlockedMessage":["Opened before","開いている"],"ScenarioEventId":12},
  {"Id":1,"Description":["Needs nothing","何も要らない"],"NeedPickedItemIds":[],"ImagePath":"Images/Locks/FuseBox",
   "AnswerMessage":["a1","a1"],"UnlockedMessage":["u1","u1"],"ScenarioEventId":13}
])";
constexpr const char* kEvents = R"([
  {"Id":10,"EventType":0,"EventTypeId":0},
  {"Id":11,"EventType":1,"EventTypeId":2},
  {"Id":12,"EventType":0,"EventTypeId":1}
])";
constexpr const char* kInfos = R"([
  {"Id":0,"Description":["Info zero","情報ゼロ"],"Hint":["Hint zero","ヒントゼロ"],"ImagePath":"Images/Info/FloorPlan"},
  {"Id":1,"Description":["Info one","情報イチ"],"Hint":["Hint one","ヒントイチ"],"ImagePath":"Images/Info/DutyBoard"}
])";

}  // namespace

void DialogStage::SetUp() {
    TestWorld::SetUp();
    Quenhollow::MasterDataManager::SyncJsonToClient(kQuestions, kLetters, kPickups, kLocks, kEvents, kInfos, "[]");
    Quenhollow::UserDataManager::SyncJsonToClient(R"({"Language":0,"BGMVolume":10,"SeVolume":10,"PrivacyAccept":false})");
    BuildScene(
        [this] {
            namespace ui = Quenhollow::content::ui;
            engine::GameObject* hud = ui::MakeCanvas("Hud", 0);
            engine::GameObject* bar = engine::CreateUIObject("InventoryBar", hud->transform());
            ui::Place(bar, engine::Vector2(0, -480), engine::Vector2(1400, 140));
            inventoryBar = bar;

            auto params = std::make_shared<GameInfo>();
            params->limitTime = 600;
            params->intervalNum = 1000;
            auto* gm = engine::GameObject::Create("GameManager")->AddComponent<Quenhollow::GameManager>();
            gm->_GISO = params;
            gm->_pickupItemParent = bar;
            manager = gm;

            Quenhollow::content::BuildAudioRig();
        },
        "DialogStage");
    Step();  // the managers start
    // Drops what the set-up traced, so EffectsPlayed starts empty for the test body.
    trace.clear();
}

// Writes into the live settings with no range check, which lets tests put in values such as 99 or
// -1.
void DialogStage::SetLanguage(int language) { Quenhollow::UserDataManager::configUser().Language = language; }

engine::GameObject* DialogStage::Find(const std::string& name) const {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->FindActive(name) : nullptr;
}

void DialogStage::Click(const std::string& name) {
    engine::GameObject* target = Find(name);
    // A failed ASSERT leaves this helper but not the calling test, which runs on after it.
    ASSERT_NE(target, nullptr) << "nothing named " << name << " is on screen";
    engine::EventSystem::Click(target);
}

int DialogStage::CountShown(const std::string& rootName) const {
    int count = 0;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        // A root that has been asked to go no longer counts, even if the scene still lists it.
        // Unlike Find, this needs an active scene.
        if (root->name() == rootName && root->activeInHierarchy() && !root->IsDestroyRequested()) ++count;
    }
    return count;
}

void DialogStage::ClickTwice(const std::string& name) {
    // Looked up once, before the first click, since a second search could come back empty after
    // the dialog has been asked to go.
    engine::GameObject* target = Find(name);
    ASSERT_NE(target, nullptr) << "nothing named " << name << " is on screen";
    engine::EventSystem::Click(target);
    engine::EventSystem::Click(target);
}

// The condition is tested before each step, so one that already holds costs no frame. The last
// call to pred covers the final step: 120 frames mean up to 121 tests.
bool DialogStage::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

std::vector<std::string> DialogStage::EffectsPlayed() const {
    std::vector<std::string> clips;
    const std::string prefix = "play ", suffix = " on SE1";
    for (const std::string& line : trace) {
        // The length test keeps prefix and suffix from overlapping. "play ItemOpen on SE1" has 20
        // characters and yields 20 - 5 - 7 = 8, "ItemOpen"; "play on SE1" has 11 and matches both
        // ends, but 11 - 12 would wrap around.
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + suffix.size()) continue;
        if (line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        clips.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
    }
    return clips;
}

// Returns a bracketed text instead of failing, so a comparison in the test prints which object or
// label was not found.
std::string DialogStage::TextOf(const std::string& name) const {
    engine::GameObject* go = Find(name);
    if (go == nullptr) return "<no " + name + ">";
    auto* label = go->GetComponent<engine::Text>();
    return label != nullptr ? label->text : "<no label on " + name + ">";
}

}  // namespace qhtest
