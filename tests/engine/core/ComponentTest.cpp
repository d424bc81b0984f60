/*
 * Checks what switching off or destroying one component does to its lifecycle while its GameObject
 * lives on. A test builds a scene, advances it with Step and counts the "NAME:Step" lines that
 * Recorder writes into the fixture's events. The counts are running totals for the test, so they
 * also show that a step did not happen a second time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/LifecycleTestWorld.h"

namespace {

using coretest::LifecycleTest;
using coretest::Other;
using coretest::Recorder;
using engine::GameObject;
using engine::Object;
using engine::Ref;

TEST_F(LifecycleTest, DisabledComponentWaitsForEnableBeforeStartAndUpdate) {
    Recorder* rec = nullptr;
    BuildScene([&] {
        rec = GameObject::Create("R")->AddComponent<Recorder>();
        rec->SetEnabled(false);
    });
    Step(3);
    EXPECT_EQ(CountOf("R:Awake"), 1);  // an active object wakes even with the component off
    EXPECT_EQ(CountOf("R:Start"), 0);
    EXPECT_EQ(CountOf("R:Update"), 0);
    // OnEnable is written inside this call, before any further Step; Start and Update wait for the
    // next one.
    rec->SetEnabled(true);
    EXPECT_EQ(CountOf("R:OnEnable"), 1);
    Step();
    EXPECT_EQ(CountOf("R:Start"), 1);
    EXPECT_EQ(CountOf("R:Update"), 1);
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
    // Taken after the destroy, so an equal count one Step later shows that the removed Recorder
    // gets no more updates.
    const int updatesBefore = CountOf("Host:Update");
    Step();
    EXPECT_EQ(CountOf("Host:Update"), updatesBefore);
}

}  // namespace
