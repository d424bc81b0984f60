/*
 * Exercises SceneSingleton with small probe components placed in built scenes. Instance returns a
 * cached manager or searches the active objects, and writes an error line when it finds none.
 * CheckInstance, called here from Awake, tells a manager whether it is the one kept; a second one
 * is removed by the next Step. BuildScene returns after the Awake steps have run, so tests read
 * their results straight away.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/data/SceneSingleton.h"
#include "tests/support/TestWorld.h"

// A manager in the global namespace: its error line starts with the bare class name.
class GlobalProbeManager : public SceneSingleton<GlobalProbeManager> {};

namespace singleton_probe {

class ProbeManager : public SceneSingleton<ProbeManager> {
public:
    // Separates a manager whose Awake has not run from one whose CheckInstance returned false;
    // checkResult is false in both cases.
    bool checked = false;
    bool checkResult = false;

protected:
    void Awake() override {
        checked = true;
        checkResult = CheckInstance();
    }
};

class Bystander : public engine::Component {};

// Asks for the manager from its own first-active step, before the manager's has run.
class EarlyAsker : public engine::Component {
public:
    ProbeManager* found = nullptr;

protected:
    void Awake() override { found = ProbeManager::Instance(); }
};

}  // namespace singleton_probe

namespace {

using singleton_probe::ProbeManager;

// The namespace is joined with a dot, not with "::".
const std::string kMissingLine = "singleton_probe.ProbeManager をアタッチしているGameObjectはありません";

using SceneSingletonTest = qhtest::TestWorld;

TEST_F(SceneSingletonTest, TheErrorLineNamesTheTypeWithItsNamespace) {
    EXPECT_EQ(GlobalProbeManager::MissingLine(), "GlobalProbeManager をアタッチしているGameObjectはありません");
    EXPECT_EQ(ProbeManager::MissingLine(), kMissingLine);
}

TEST_F(SceneSingletonTest, ASecondManagerRemovesOnlyItsOwnComponent) {
    // A Ref turns false once its object is destroyed, which is how the tests see a removal.
    engine::Ref<ProbeManager> first, second;
    engine::Ref<engine::GameObject> secondObject;
    BuildScene([&] {
        first = engine::GameObject::Create("First")->AddComponent<ProbeManager>();
        secondObject = engine::GameObject::Create("Second");
        secondObject->AddComponent<singleton_probe::Bystander>();
        second = secondObject->AddComponent<ProbeManager>();
    });
    EXPECT_TRUE(first->checkResult);
    // Read before Step, while the refused component still exists.
    EXPECT_FALSE(second->checkResult);
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    ASSERT_TRUE(secondObject);
    EXPECT_NE(secondObject->GetComponent<singleton_probe::Bystander>(), nullptr);
    EXPECT_EQ(ProbeManager::Instance(), first.Get());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SceneSingletonTest, AnEarlyInstanceSearchCachesTheManagerWhichThenKeepsItself) {
    singleton_probe::EarlyAsker* asker = nullptr;
    engine::Ref<ProbeManager> manager;
    BuildScene([&] {
        // The asker is created first, so its Awake runs before the manager's. The search must find
        // a manager that has not woken yet, and CheckInstance must then take the cached manager
        // for itself, not for a rival that would have it removed.
        asker = engine::GameObject::Create("Asker")->AddComponent<singleton_probe::EarlyAsker>();
        manager = engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();
    });
    EXPECT_EQ(asker->found, manager.Get());
    EXPECT_TRUE(manager->checked);
    EXPECT_TRUE(manager->checkResult);
    Step();
    EXPECT_TRUE(manager);
}

TEST_F(SceneSingletonTest, AfterAChangeOfSceneInstanceFindsTheNewScenesManager) {
    engine::Ref<ProbeManager> stage1, stage2;
    engine::SceneManager::RegisterScene("SingletonOther", [] { engine::GameObject::Create("Nothing"); });
    BuildScene([&] { stage1 = engine::GameObject::Create("M")->AddComponent<ProbeManager>(); }, "SingletonStage");
    // Fills the cache, so the next scene shows that a destroyed manager is not handed out.
    EXPECT_EQ(ProbeManager::Instance(), stage1.Get());

    LoadSceneNow("SingletonOther");
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    // The failed access above wrote an error line; it is cleared so that the last check covers the
    // new scene alone.
    log.entries.clear();

    BuildScene([&] { stage2 = engine::GameObject::Create("M")->AddComponent<ProbeManager>(); }, "SingletonStage");
    EXPECT_FALSE(stage1);
    ASSERT_TRUE(stage2);
    EXPECT_TRUE(stage2->checkResult);  // the destroyed manager no longer counts
    EXPECT_EQ(ProbeManager::Instance(), stage2.Get());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SceneSingletonTest, EveryAccessWithoutAManagerSearchesAgainAndWritesTheLine) {
    BuildScene([] { engine::GameObject::Create("Empty"); });
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    ASSERT_EQ(log.entries.size(), 2u);
    for (const auto& e : log.entries) {
        EXPECT_EQ(e.level, engine::LogLevel::Error);
        EXPECT_EQ(e.text, kMissingLine);
    }
    // A manager that arrives later is found by the next access.
    engine::Ref<ProbeManager> late = engine::GameObject::Create("Late")->AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance(), late.Get());
    // Still two: an access that finds a manager writes nothing.
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST_F(SceneSingletonTest, AManagerOnAnInactiveObjectIsNotFound) {
    BuildScene([] {
        engine::GameObject* go = engine::GameObject::Create("Asleep");
        go->AddComponent<GlobalProbeManager>();
        // The component is still attached; only the object is inactive.
        go->SetActive(false);
    });
    EXPECT_EQ(GlobalProbeManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("GlobalProbeManager をアタッチしているGameObjectはありません"));
}

}  // namespace
