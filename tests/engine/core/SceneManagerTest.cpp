/*
 * Checks how SceneManager swaps scenes and how objects in the active scene are found by type.
 * LoadScene rejects an unknown name at once, but for a known one the old scene stays active until
 * the next Step. That Step gives the old objects their OnDestroy, frees them and builds the new
 * scene, whose objects wake in the same Step.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/LifecycleTestWorld.h"

namespace {

using coretest::LifecycleTest;
using coretest::Recorder;
using engine::GameObject;
using engine::Ref;

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneAfterEveryOldObjectGotOnDestroy) {
    Ref<GameObject> old1, old2;
    bool bothAliveInOnDestroy = true;
    // The two objects watch each other through Refs, so the shared flag stays true only if neither
    // was freed before the other's OnDestroy. Once false, it stays false.
    struct Checker : engine::Component {
        Ref<GameObject> other;
        bool* ok = nullptr;
        void OnDestroy() override { *ok = *ok && static_cast<bool>(other); }
    };
    engine::SceneManager::RegisterScene("Next", [] { GameObject::Create("N")->AddComponent<Recorder>(); });
    BuildScene([&] {
        old1 = GameObject::Create("O1");
        old2 = GameObject::Create("O2");
        auto* c1 = old1->AddComponent<Checker>();
        c1->other = old2;
        // The flag is a local of the test, so it is still there to read after the Checkers are
        // gone.
        c1->ok = &bothAliveInOnDestroy;
        auto* c2 = old2->AddComponent<Checker>();
        c2->other = old1;
        c2->ok = &bothAliveInOnDestroy;
    });
    Step();
    engine::SceneManager::LoadScene("Next");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "TestScene");  // at the end of the frame
    Step();
    EXPECT_TRUE(bothAliveInOnDestroy);
    EXPECT_FALSE(old1);
    EXPECT_FALSE(old2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Next");
    EXPECT_TRUE(Traced("scene loaded Next"));
    // N woke as part of the load; no second Step was needed.
    EXPECT_EQ(CountOf("N:Awake"), 1);
}

TEST_F(LifecycleTest, LoadingAnUnknownSceneNamesIt) {
    BuildScene([] {});
    try {
        engine::SceneManager::LoadScene("Nowhere");
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveObjects) {
    GameObject* hidden = nullptr;
    Recorder* visible = nullptr;
    BuildScene([&] {
        hidden = GameObject::Create("hidden");
        hidden->AddComponent<Recorder>();
        hidden->SetActive(false);
        visible = GameObject::Create("visible")->AddComponent<Recorder>();
    });
    // Creation order favours hidden, so getting visible shows that the active state decides.
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), visible);
    visible->gameObject()->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
}

}  // namespace
