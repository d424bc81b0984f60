/*
 * Checks the life and identity of engine objects: destruction waits for the next Step and takes
 * children and components along, and instance ids repeat from one runtime to the next. Refs are
 * used where a raw pointer would be left dangling after the destroy.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/LifecycleTestWorld.h"

namespace {

using coretest::LifecycleTest;
using coretest::Recorder;
using engine::GameObject;
using engine::Object;
using engine::Ref;

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheUpdatePhaseAndRefsTestFalseAfter) {
    Ref<GameObject> ref;
    Ref<Recorder> rec;
    BuildScene([&] {
        GameObject* go = GameObject::Create("D");
        rec = go->AddComponent<Recorder>();
        GameObject::Create("child", go->transform())->AddComponent<Recorder>()->tag = "kid";
        ref = go;
    });
    Step();
    Object::Destroy(ref.Get());
    EXPECT_TRUE(ref);  // still there until the frame's destroy step
    EXPECT_EQ(CountOf("D:OnDestroy"), 0);
    Step();
    EXPECT_FALSE(ref);
    // The component went with its object, though only the object was passed to Destroy.
    EXPECT_FALSE(rec);
    EXPECT_EQ(rec.Get(), nullptr);
    EXPECT_EQ(CountOf("D:OnDestroy"), 1);
    EXPECT_EQ(CountOf("kid:OnDestroy"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->objects().size(), 0u);
    Object::Destroy(ref.Get());  // destroying nothing is harmless
    Step();
}

TEST_F(LifecycleTest, InstanceIdsAreUniqueInARuntimeAndAFreshRuntimeCountsThemTheSameWay) {
    std::vector<int64_t> first;
    auto build = [&](std::vector<int64_t>& ids) {
        BuildScene([&] {
            GameObject* go = GameObject::Create("A");
            // A braced list is evaluated from left to right, so the Recorder and B are created in
            // the same order in both runs; the comparison of ids relies on that.
            ids = {go->GetInstanceID(), go->transform()->GetInstanceID(), go->AddComponent<Recorder>()->GetInstanceID(),
                   GameObject::Create("B")->GetInstanceID()};
        });
    };
    build(first);
    // A set drops duplicates, so equal sizes mean that all four ids differ.
    EXPECT_EQ(std::set<int64_t>(first.begin(), first.end()).size(), first.size());
    RestartRuntime();
    std::vector<int64_t> again;
    build(again);
    EXPECT_EQ(again, first);  // a run's ids do not depend on the runs before it
}

}  // namespace
