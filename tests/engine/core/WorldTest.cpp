/*
 * Checks the order in which a scene load and the frames after it call a component's Awake, Start
 * and Update. Recorders log their calls under a name, and the tests read back counts and
 * positions. Awake belongs to the load, Start to the first Step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "tests/engine/core/LifecycleTestWorld.h"

namespace {

using coretest::LifecycleTest;
using coretest::Recorder;
using engine::GameObject;

TEST_F(LifecycleTest, EveryAwakeOfASceneRunsBeforeAnyStartAndStartBeforeFirstUpdate) {
    BuildScene([] {
        for (const char* n : {"A", "B", "C"}) GameObject::Create(n)->AddComponent<Recorder>();
    });
    // Awake saw fields set by the builder after AddComponent: all three woke during the load.
    EXPECT_EQ(CountOf("A:Awake") + CountOf("B:Awake") + CountOf("C:Awake"), 3);
    EXPECT_EQ(CountOf("A:Start"), 0);
    Step();
    // Setting the latest Awake against the earliest Start covers all nine pairs in one comparison.
    const int lastAwake = std::max({IndexOf("A:Awake"), IndexOf("B:Awake"), IndexOf("C:Awake")});
    const int firstStart = std::min({IndexOf("A:Start"), IndexOf("B:Start"), IndexOf("C:Start")});
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(IndexOf("A:Start"), IndexOf("A:Update"));
    Step();
    EXPECT_EQ(CountOf("A:Start"), 1);
    EXPECT_EQ(CountOf("A:Update"), 2);
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
    BuildScene([] { GameObject::Create("obj")->AddComponent<Recorder>()->tag = "tagged"; });
    // The tag is set after AddComponent has returned, so "tagged" in the first entry shows that
    // Awake waited for the builder.
    EXPECT_EQ(IndexOf("tagged:Awake"), 0);
}

}  // namespace
