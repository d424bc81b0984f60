/*
 * Checks the lifecycle of objects, components and scenes as seen from outside the engine. Recorder
 * writes each step it receives through the journal pointer into the fixture's events, and the
 * tests read order with IndexOf and totals with CountOf. BuildScene loads a scene from a builder,
 * which already wakes its active objects; Start, Update, deferred destruction and scene changes
 * need a Step. Objects that may be destroyed during a test are held by Ref, which tests false once
 * its target is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;

// Points at the running fixture's events, because AddComponent makes the Recorders and gives no
// way to hand them the fixture. While it is null they write nothing.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle step it receives into the journal as "NAME:Step".
class Recorder : public engine::Component {
public:
    // Takes the place of the object's name in the journal when not empty. It is read at each
    // write, so a tag set by the builder already shows in the Awake line.
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // An untagged Recorder on object "A" writes "A:Awake"; with the tag "tagged" it writes
    // "tagged:Awake".
    void Note(const char* step) {
        if (journal != nullptr) journal->push_back((tag.empty() ? name() : tag) + ":" + step);
    }
};

// Adds no behaviour; it is a second component type that must survive when the Recorder beside it
// is destroyed.
class Other : public engine::Component {};

class LifecycleTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        journal = &events;
    }
    // The base teardown goes first, so steps that components receive during it still find a
    // journal. The pointer must then be cleared, because events dies with the fixture and the
    // pointer outlives it.
    void TearDown() override {
        TestWorld::TearDown();
        journal = nullptr;
    }
    // Gives the first match, or -1 if there is none. As -1 is below every real index, a missing
    // earlier step would satisfy an EXPECT_LT on order, so pair such a check with a count.
    int IndexOf(const std::string& e) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == e) return static_cast<int>(i);
        return -1;
    }
    int CountOf(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, EveryAwakeOfASceneRunsBeforeAnyStartAndStartBeforeFirstUpdate) {
    BuildScene([] {
        for (const char* n : {"A", "B", "C"}) GameObject::Create(n)->AddComponent<Recorder>();
    });
    // Awake saw fields set by the builder after AddComponent: all three woke during the load.
    EXPECT_EQ(CountOf("A:Awake") + CountOf("B:Awake") + CountOf("C:Awake"), 3);
    EXPECT_EQ(CountOf("A:Start"), 0);
    Step();
    // Comparing the latest Awake with the earliest Start covers every pairing of the three objects
    // in one check.
    const int lastAwake = std::max({IndexOf("A:Awake"), IndexOf("B:Awake"), IndexOf("C:Awake")});
    const int firstStart = std::min({IndexOf("A:Start"), IndexOf("B:Start"), IndexOf("C:Start")});
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(IndexOf("A:Start"), IndexOf("A:Update"));
    Step();
    EXPECT_EQ(CountOf("A:Start"), 1);
    // Two Steps gave two updates but one Start, so the first Step ran both Start and Update.
    EXPECT_EQ(CountOf("A:Update"), 2);
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
    BuildScene([] { GameObject::Create("obj")->AddComponent<Recorder>()->tag = "tagged"; });
    // Index 0 with the tag in it shows that Awake did not run inside AddComponent: the tag is
    // assigned only after that call returns.
    EXPECT_EQ(IndexOf("tagged:Awake"), 0);
}

TEST_F(LifecycleTest, DisabledComponentWaitsForEnableBeforeStartAndUpdate) {
    Recorder* rec = nullptr;
    BuildScene([&] {
        rec = GameObject::Create("R")->AddComponent<Recorder>();
        // Switched off while the builder still runs, so the load finds the component disabled.
        rec->SetEnabled(false);
    });
    Step(3);
    EXPECT_EQ(CountOf("R:Awake"), 1);  // an active object wakes even with the component off
    EXPECT_EQ(CountOf("R:Start"), 0);
    EXPECT_EQ(CountOf("R:Update"), 0);
    rec->SetEnabled(true);
    // The total is one, so loading the component while disabled wrote no OnEnable of its own.
    EXPECT_EQ(CountOf("R:OnEnable"), 1);
    Step();
    EXPECT_EQ(CountOf("R:Start"), 1);
    EXPECT_EQ(CountOf("R:Update"), 1);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = nullptr;
    BuildScene([&] {
        go = GameObject::Create("Late");
        go->AddComponent<Recorder>();
        // The object must be off before the builder returns; left active, it would wake during the
        // load.
        go->SetActive(false);
    });
    Step();
    EXPECT_EQ(CountOf("Late:Awake"), 0);
    go->SetActive(true);
    // Awake runs inside SetActive, with no Step in between.
    EXPECT_EQ(CountOf("Late:Awake"), 1);
    go->SetActive(false);
    EXPECT_EQ(CountOf("Late:OnDisable"), 1);
    go->SetActive(true);
    EXPECT_EQ(CountOf("Late:Awake"), 1);
    // The first activation brings Awake and OnEnable, the second only OnEnable.
    EXPECT_EQ(CountOf("Late:OnEnable"), 2);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheUpdatePhaseAndRefsTestFalseAfter) {
    Ref<GameObject> ref;
    Ref<Recorder> rec;
    BuildScene([&] {
        GameObject* go = GameObject::Create("D");
        rec = go->AddComponent<Recorder>();
        // The tag keeps the child's lines apart from its parent's, so both OnDestroy calls can be
        // counted.
        GameObject::Create("child", go->transform())->AddComponent<Recorder>()->tag = "kid";
        ref = go;
    });
    Step();
    Object::Destroy(ref.Get());
    EXPECT_TRUE(ref);  // still there until the frame's destroy step
    EXPECT_EQ(CountOf("D:OnDestroy"), 0);
    Step();
    EXPECT_FALSE(ref);
    // Only the object was passed to Destroy, yet the Ref to its component tests false as well.
    EXPECT_FALSE(rec);
    EXPECT_EQ(rec.Get(), nullptr);
    EXPECT_EQ(CountOf("D:OnDestroy"), 1);
    EXPECT_EQ(CountOf("kid:OnDestroy"), 1);
    // The child left the scene with its parent, so no objects remain.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->objects().size(), 0u);
    Object::Destroy(ref.Get());  // destroying nothing is harmless
    Step();
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObjectAndTheOtherComponents) {
    Ref<GameObject> go;
    Ref<Recorder> rec;
    BuildScene([&] {
        go = GameObject::Create("Host");
        rec = go->AddComponent<Recorder>();
        go->AddComponent<Other>();
    });
    Step();
    Object::Destroy(rec.Get());
    Step();
    EXPECT_FALSE(rec);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->GetComponent<Other>(), nullptr);
    EXPECT_EQ(CountOf("Host:OnDestroy"), 1);
    // The first Step let the Recorder update; from here on the total must stand still.
    const int updatesBefore = CountOf("Host:Update");
    Step();
    EXPECT_EQ(CountOf("Host:Update"), updatesBefore);
}

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneAfterEveryOldObjectGotOnDestroy) {
    Ref<GameObject> old1, old2;
    bool bothAliveInOnDestroy = true;
    // Each object holds a Ref to the other, and both share one flag. The AND keeps it false after
    // a single failure, so if either object is gone by the time of the other's OnDestroy, the test
    // sees it.
    struct Checker : engine::Component {
        Ref<GameObject> other;
        bool* ok = nullptr;
        void OnDestroy() override { *ok = *ok && static_cast<bool>(other); }
    };
    // The name must be registered before LoadScene asks for it, since an unknown name throws.
    engine::SceneManager::RegisterScene("Next", [] { GameObject::Create("N")->AddComponent<Recorder>(); });
    BuildScene([&] {
        old1 = GameObject::Create("O1");
        old2 = GameObject::Create("O2");
        auto* c1 = old1->AddComponent<Checker>();
        c1->other = old2;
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
    EXPECT_EQ(CountOf("N:Awake"), 1);
}

TEST_F(LifecycleTest, LoadingAnUnknownSceneNamesIt) {
    BuildScene([] {});
    try {
        engine::SceneManager::LoadScene("Nowhere");
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        // Only the scene's name is looked for, so the wording around it may change freely.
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
    // The hidden object was created first, so a search that took the first Recorder whatever its
    // state would return the wrong one.
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), visible);
    visible->gameObject()->SetActive(false);
    // Both objects are inactive now, and a search with no match gives null.
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ComponentsInChildrenFollowHierarchyOrderAndSkipInactive) {
    GameObject* root = nullptr;
    BuildScene([&] {
        root = GameObject::Create("root");
        auto* a = GameObject::Create("a", root->transform());
        GameObject::Create("a1", a->transform())->AddComponent<Recorder>()->tag = "a1";
        auto* b = GameObject::Create("b", root->transform());
        b->AddComponent<Recorder>()->tag = "b";
        auto* c = GameObject::Create("c", root->transform());
        c->AddComponent<Recorder>()->tag = "c";
        c->SetActive(false);
    });
    std::vector<std::string> tags;
    for (auto* r : root->GetComponentsInChildren<Recorder>()) tags.push_back(r->tag);
    // Depth first: a1 is reached through a before the walk comes to b, and the inactive c is left
    // out.
    EXPECT_EQ(tags, (std::vector<std::string>{"a1", "b"}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->tag, "a1");
}

TEST_F(LifecycleTest, WorldPositionFollowsTheParent) {
    GameObject* child = nullptr;
    BuildScene([&] {
        auto* parent = GameObject::Create("p");
        parent->transform()->localPosition = engine::Vector3(1, 2, 3);
        parent->transform()->localRotation = engine::quat::Euler(0, 90, 0);
        child = GameObject::Create("c", parent->transform());
        child->transform()->localPosition = engine::Vector3(0, 0, 1);
    });
    // The parent's quarter turn about y carries the child's local (0, 0, 1) to (1, 0, 0); adding
    // the parent's (1, 2, 3) gives (2, 2, 3). The turn goes through rounded trigonometry, hence
    // the tolerances.
    const engine::Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    // SetPosition takes a world position. If it were stored as the local one, x would read back as
    // 1, the parent's own offset.
    child->transform()->SetPosition(engine::Vector3(0, 0, 0));
    EXPECT_NEAR(child->transform()->position().x, 0.0f, 1e-5f);
}

}  // namespace
